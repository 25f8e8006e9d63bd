import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DEFAULT_FILES_SPLIT_RATIO, uiStore } from '../../../../core/stores';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { FilesSplit } from './files-split';

/** A window of this height, whose Files tab is `tabHeight` pixels high. */
function windowOf(height: number, tabHeight: number) {
  vi.stubGlobal('matchMedia', (query: string) => ({
    matches: query === '(min-height: 900px)' && height >= 900,
    addEventListener: () => undefined,
    removeEventListener: () => undefined,
  }));
  vi.stubGlobal(
    'ResizeObserver',
    class {
      constructor(private readonly report: ResizeObserverCallback) {}
      observe() {
        this.report(
          [{ contentRect: { width: 1000, height: tabHeight } } as ResizeObserverEntry],
          this as never,
        );
      }
      disconnect() {}
    },
  );
}

function renderSplit() {
  render(
    <FilesSplit
      upper={<p>Files and diff</p>}
      strip={(collapsed) => <p>{collapsed ? 'Deployment bar' : 'Deployment strip'}</p>}
    />,
  );
}

describe('FilesSplit', () => {
  beforeEach(() => {
    installDomStandIns();
    uiStore.setState({ filesSplitRatio: DEFAULT_FILES_SPLIT_RATIO });
  });
  afterEach(() => vi.unstubAllGlobals());

  it('shows the collapsed deployment bar under the diff in a window 850 px tall', () => {
    windowOf(850, 700);
    renderSplit();
    expect(screen.getByText('Deployment bar')).toBeInTheDocument();
    expect(screen.queryByRole('separator')).not.toBeInTheDocument();
  });

  it('shares a tall window between the diff and the strip at the stored ratio', () => {
    windowOf(1100, 1016);
    renderSplit();
    expect(screen.getByText('Deployment strip')).toBeInTheDocument();
    const handle = screen.getByRole('separator', {
      name: 'Resize the diff and the deployment row',
    });
    // 0.566 of the 1000 px left beside the handle.
    expect(handle).toHaveAttribute('aria-valuenow', '57');
    expect(handle).toHaveAttribute('aria-valuemin', '26');
    expect(handle).toHaveAttribute('aria-valuemax', '78');
    expect(screen.getByText('Files and diff').parentElement).toHaveStyle({ height: '566px' });
  });

  it('moves and stores the boundary with the keys and the pointer', () => {
    windowOf(1100, 1016);
    renderSplit();
    const handle = screen.getByRole('separator');
    fireEvent.keyDown(handle, { key: 'ArrowDown' });
    expect(uiStore.getState().filesSplitRatio).toBeCloseTo(0.59);
    fireEvent.keyDown(handle, { key: 'Home' });
    expect(handle).toHaveAttribute('aria-valuenow', '26');
    fireEvent.keyDown(handle, { key: 'Enter' });
    expect(handle).toHaveAttribute('aria-valuenow', '57');

    fireEvent.pointerDown(handle, { button: 0, pointerId: 1, clientY: 600 });
    fireEvent.pointerMove(handle, { pointerId: 1, clientY: 700 });
    // The drag shows at once but is stored only when it ends.
    expect(handle).toHaveAttribute('aria-valuenow', '67');
    expect(uiStore.getState().filesSplitRatio).toBeCloseTo(0.566);
    act(() => void fireEvent.pointerUp(handle, { pointerId: 1 }));
    expect(uiStore.getState().filesSplitRatio).toBeCloseTo(0.666);
  });
});
