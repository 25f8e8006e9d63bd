import { createEvent, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { describe, expect, it, onTestFinished, vi } from 'vitest';
import { Markdown, MarkdownPreview } from './markdown';

function renderMarkdown(source: string) {
  return render(<Markdown source={source} data-testid="markdown" />).container;
}

/** Hostile sources: none of them may produce an element, attribute or address of its own. */
const hostile = [
  '<script>alert(1)</script>',
  '<img src=x onerror=alert(1)>',
  '<a href="javascript:alert(1)">x</a>',
  '<iframe src="https://evil.test"></iframe>',
  '<svg onload=alert(1)>',
  '<style>body{display:none}</style>',
  '[click](javascript:alert(1))',
  '[click](JaVaScRiPt:alert(1))',
  '[click]( javascript:alert(1) )',
  '[click](&#106;avascript:alert(1))',
  '[click](data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==)',
  '[click](vbscript:msgbox(1))',
  '[click](//evil.test/path)',
  '[click](file:///etc/passwd)',
  '**<b onmouseover=alert(1)>bold</b>**',
  '`<script>alert(1)</script>`',
  '```html\n<script>alert(1)</script>\n```',
  '> <img src=x onerror=alert(1)>',
  '- <img src=x onerror=alert(1)>',
];

describe('Markdown is safe by construction', () => {
  it.each(hostile)('shows %j as text', (source) => {
    const container = renderMarkdown(source);
    expect(container.querySelector('script, img, iframe, svg, style, b')).toBeNull();
    for (const link of container.querySelectorAll('a')) {
      expect(link.getAttribute('href')).toMatch(/^(https?:\/\/|mailto:)/);
    }
    for (const element of container.querySelectorAll('*')) {
      for (const attribute of element.attributes) {
        expect(attribute.name).not.toMatch(/^on/i);
      }
    }
  });

  it('keeps the markup characters of raw HTML visible', () => {
    renderMarkdown('Run <script>alert(1)</script> now');
    expect(screen.getByTestId('markdown')).toHaveTextContent('Run <script>alert(1)</script> now');
  });

  it('shows HTML entities exactly as written, never decoded', () => {
    renderMarkdown('&lt;b&gt; &amp; &#60;i&#62;');
    expect(screen.getByTestId('markdown')).toHaveTextContent('&lt;b&gt; &amp; &#60;i&#62;');
  });

  it('keeps a link target with quotes inside the address, adding no attribute', () => {
    const container = renderMarkdown('https://x.test/"onmouseover="alert(1)');
    const link = screen.getByRole('link');
    expect(link).toHaveAttribute('href', 'https://x.test/"onmouseover="alert');
    expect(link.getAttributeNames().sort()).toEqual(['class', 'href', 'rel', 'target']);
    expect(container.querySelectorAll('a')).toHaveLength(1);
  });
});

describe('Markdown rendering', () => {
  it('renders a level-two heading as a medium bold heading', () => {
    renderMarkdown('## Rollout');
    const heading = screen.getByRole('heading', { name: 'Rollout' });
    expect(heading).toHaveClass('text-md', 'font-semibold');
  });

  it('renders web and mail links that open outside the window, and nothing else', () => {
    renderMarkdown(
      'Docs at https://docs.test/a, [mail](mailto:ops@x.test), [local](/settings) and [bad](ftp://x)',
    );
    const links = screen.getAllByRole('link');
    expect(links.map((link) => link.getAttribute('href'))).toEqual([
      'https://docs.test/a,',
      'mailto:ops@x.test',
    ]);
    for (const link of links) {
      expect(link).toHaveAttribute('target', '_blank');
      expect(link).toHaveAttribute('rel', 'noopener noreferrer');
    }
    expect(screen.getByTestId('markdown')).toHaveTextContent('local and bad');
  });

  it('inside the desktop host opens a link in the system browser, not in the window', async () => {
    const invoke = vi.fn(() => Promise.resolve());
    window.__VANTOR_HOST__ = { invoke } as unknown as NonNullable<Window['__VANTOR_HOST__']>;
    onTestFinished(() => {
      delete window.__VANTOR_HOST__;
    });
    renderMarkdown('Read https://site.test/guide first');
    const link = screen.getByRole('link', { name: 'https://site.test/guide' });
    const click = createEvent.click(link);
    fireEvent(link, click);
    expect(click.defaultPrevented).toBe(true);
    await waitFor(() =>
      expect(invoke).toHaveBeenCalledWith('plugin:shell|open', { path: 'https://site.test/guide' }),
    );
  });

  it('keeps the line breaks of a paragraph and renders nested marks', () => {
    const container = renderMarkdown('first **bold *both***\nsecond');
    expect(container.querySelectorAll('p br')).toHaveLength(1);
    expect(container.querySelector('strong em')).toHaveTextContent('both');
  });

  it('renders lists and code blocks', () => {
    const container = renderMarkdown('- one\n- two\n\n1. first\n\n```\nx < y\n```');
    expect(container.querySelectorAll('ul li')).toHaveLength(2);
    expect(container.querySelectorAll('ol li')).toHaveLength(1);
    expect(container.querySelector('pre code')).toHaveTextContent('x < y');
  });
});

describe('MarkdownPreview', () => {
  it('shows four hashes as paragraph text and a link as its text only', () => {
    const { container } = render(
      <MarkdownPreview source={'#### Not a heading\n\n[the docs](https://docs.test)'} />,
    );
    expect(screen.queryByRole('heading')).toBeNull();
    expect(container).toHaveTextContent('#### Not a heading');
    expect(screen.queryByRole('link')).toBeNull();
    expect(screen.getByText('the docs')).toHaveClass('text-fg-link');
  });

  it('exposes its three heading sizes as levels three to five', () => {
    render(<MarkdownPreview source={'# One\n## Two\n### Three'} />);
    expect(screen.getByRole('heading', { level: 3, name: 'One' })).toHaveClass('text-lg');
    expect(screen.getByRole('heading', { level: 4, name: 'Two' })).toHaveClass('text-md');
    expect(screen.getByRole('heading', { level: 5, name: 'Three' })).toHaveClass('text-base');
  });

  it('shows its fallback when nothing renders', () => {
    render(<MarkdownPreview source={'  \n '} fallback="Nothing to preview yet." />);
    expect(screen.getByText('Nothing to preview yet.')).toBeInTheDocument();
  });
});
