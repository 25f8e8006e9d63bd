import { fireEvent, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { renderScreen } from '../../../../test/render-with-toasts';
import { logLine } from '../../../../test/deployment-fixtures';
import { DeploymentLogViewer, type DeploymentLogViewerProps } from './deployment-log-viewer';
import { isNearBottom } from './use-follow';

const lines = [
  logLine({ level: 'debug', message: 'Cache key computed' }),
  logLine({ level: 'info', message: 'Pulling image' }),
  logLine({ level: 'warn', message: 'Slow Err response' }),
  logLine({ level: 'error', message: 'Health check: ERR 503, err again' }),
];

function renderViewer(props: Partial<DeploymentLogViewerProps> = {}) {
  return renderScreen(
    <DeploymentLogViewer
      lines={lines}
      pending={false}
      error={null}
      onRetry={() => undefined}
      live={false}
      downloadName="a1b2c3d-production.log"
      {...props}
    />,
  );
}

describe('DeploymentLogViewer', () => {
  beforeEach(() => {
    installDomStandIns();
    // The select primitive brings the chosen option into view, which the test document cannot.
    if (!('scrollIntoView' in Element.prototype)) {
      Object.assign(Element.prototype, { scrollIntoView: () => undefined });
    }
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(320);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(500);
  });
  afterEach(() => vi.restoreAllMocks());

  it.each([
    [{ scrollHeight: 1000, scrollTop: 652, clientHeight: 300 }, true],
    [{ scrollHeight: 1000, scrollTop: 700, clientHeight: 300 }, true],
    [{ scrollHeight: 1000, scrollTop: 651, clientHeight: 300 }, false],
    [{ scrollHeight: 200, scrollTop: 0, clientHeight: 300 }, true],
  ])('counts %o as at the bottom: %s', (element, near) => {
    expect(isNearBottom(element)).toBe(near);
  });

  it('filters by level and text, marks every match and counts what it hides', async () => {
    const user = userEvent.setup();
    renderViewer();
    expect(screen.getByText('4 lines shown')).toBeInTheDocument();

    await user.click(screen.getByRole('combobox', { name: 'Minimum log level' }));
    await user.click(await screen.findByRole('option', { name: 'Warnings and errors' }));
    expect(screen.getByText('2 lines shown of 4')).toBeInTheDocument();

    await user.type(screen.getByRole('textbox', { name: 'Filter log lines' }), 'err');
    expect(await screen.findByText('2 matches')).toBeInTheDocument();
    const log = screen.getByRole('log', { name: 'Deployment logs' });
    expect([...log.querySelectorAll('mark')].map((mark) => mark.textContent)).toEqual([
      'Err',
      'ERR',
      'err',
    ]);
  });

  it('offers to clear filters that hide every line, and has nothing to copy then', async () => {
    const user = userEvent.setup();
    renderViewer();
    await user.type(screen.getByRole('textbox', { name: 'Filter log lines' }), 'nowhere');
    expect(await screen.findByText('No lines match this filter')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Copy all lines' })).toBeDisabled();
    expect(screen.getByLabelText('There is nothing to download.')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Clear filters' }));
    expect(await screen.findByText('4 lines shown')).toBeInTheDocument();
    expect(screen.getByRole('textbox', { name: 'Filter log lines' })).toHaveValue('');
  });

  it('follows a live log until the user scrolls up, and again once back at the bottom', () => {
    renderViewer({ live: true });
    const follow = screen.getByRole('button', { name: 'Follow' });
    const log = screen.getByRole('log', { name: 'Deployment logs' });
    expect(follow).toHaveAttribute('aria-pressed', 'true');
    expect(log).toHaveAttribute('aria-live', 'polite');
    expect(screen.getByText('4 lines shown · streaming')).toBeInTheDocument();

    const scroller = log.firstElementChild as HTMLElement;
    Object.defineProperty(scroller, 'scrollHeight', { value: 1000, configurable: true });
    const scrollTo = (top: number) => {
      scroller.scrollTop = top;
      fireEvent.scroll(scroller);
    };
    scrollTo(600);
    expect(follow).toHaveAttribute('aria-pressed', 'false');
    expect(log).toHaveAttribute('aria-live', 'off');
    scrollTo(640);
    expect(follow).toHaveAttribute('aria-pressed', 'true');

    fireEvent.click(follow);
    expect(follow).toHaveAttribute('aria-pressed', 'false');
  });

  it('keeps following when its own scroll is reported after more lines came in', () => {
    renderViewer({ live: true });
    const follow = screen.getByRole('button', { name: 'Follow' });
    const scroller = screen.getByRole('log', { name: 'Deployment logs' })
      .firstElementChild as HTMLElement;
    // The scroll to the last line left the view where it is; the log has grown far below it.
    Object.defineProperty(scroller, 'scrollHeight', { value: 5000, configurable: true });
    fireEvent.scroll(scroller);
    expect(follow).toHaveAttribute('aria-pressed', 'true');

    scroller.scrollTop = scroller.scrollTop + 10;
    fireEvent.scroll(scroller);
    expect(follow).toHaveAttribute('aria-pressed', 'false');
  });

  it.each([
    ['a skeleton while loading', { pending: true }, 'status'],
    ['nothing to show before the runner writes', { lines: [] }, 'No log lines yet'],
  ])('shows %s', (_, props, expected) => {
    renderViewer(props);
    if (expected === 'status') {
      expect(screen.getByRole('status')).toHaveAttribute('aria-busy', 'true');
      expect(screen.queryByRole('log')).not.toBeInTheDocument();
    } else {
      expect(screen.getByText(expected)).toBeInTheDocument();
    }
  });

  it('shows a failed load with a Retry of its own', async () => {
    const user = userEvent.setup();
    const onRetry = vi.fn();
    renderViewer({ lines: [], error: new Error('socket closed'), onRetry });
    const failure = screen.getByRole('alert');
    expect(failure).toHaveTextContent('The log stream could not be loadedsocket closed');
    await user.click(within(failure).getByRole('button', { name: 'Retry' }));
    expect(onRetry).toHaveBeenCalledTimes(1);
  });

  it('saves the shown lines under the download name', async () => {
    const user = userEvent.setup();
    const saved: { name: string; text: Promise<string> }[] = [];
    vi.spyOn(URL, 'createObjectURL').mockImplementation((blob) => {
      saved.push({ name: '', text: (blob as Blob).text() });
      return 'blob:log';
    });
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      if (saved[0]) saved[0].name = this.download;
    });
    renderViewer();
    await user.click(screen.getByRole('combobox', { name: 'Minimum log level' }));
    await user.click(await screen.findByRole('option', { name: 'Errors only' }));
    await user.click(screen.getByRole('button', { name: 'Download logs' }));
    expect(saved[0]?.name).toBe('a1b2c3d-production.log');
    await expect(saved[0]?.text).resolves.toBe(
      '2025-03-04T12:00:01Z ERROR Health check: ERR 503, err again',
    );
    expect(screen.getByRole('list', { name: 'Toasts' })).toHaveTextContent(
      'Log file saved — a1b2c3d-production.log',
    );
  });
});
