import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { MarkdownEditor } from './markdown-editor';

function Editor({ initial }: { initial: string }) {
  const [text, setText] = useState(initial);
  return (
    <MarkdownEditor
      label="Description"
      rows={4}
      placeholder="Say it"
      value={text}
      onChange={setText}
    />
  );
}

describe('MarkdownEditor', () => {
  it('writes in a named field and previews the text in the issue dialect', async () => {
    const user = userEvent.setup();
    render(<Editor initial="" />);
    const write = screen.getByRole('button', { name: 'Write' });
    const preview = screen.getByRole('button', { name: 'Preview' });
    expect(write).toHaveAttribute('aria-pressed', 'true');

    await user.click(preview);
    expect(preview).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('region', { name: 'Description' })).toHaveTextContent(
      'Nothing to preview yet.',
    );

    await user.click(write);
    await user.type(screen.getByRole('textbox', { name: 'Description' }), '# Plan{enter}_soon_');
    await user.click(preview);
    const box = screen.getByRole('region', { name: 'Description' });
    expect(screen.getByRole('heading', { level: 3, name: 'Plan' })).toBeInTheDocument();
    expect(box.querySelector('em')).toHaveTextContent('soon');
    expect(screen.queryByRole('textbox')).not.toBeInTheDocument();
  });
});
