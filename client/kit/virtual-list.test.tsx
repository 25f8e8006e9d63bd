import { act, render, screen } from '@testing-library/react';
import { createRef } from 'react';
import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';
import { VirtualList, type VirtualListHandle } from './virtual-list';

const items = Array.from({ length: 1000 }, (_, index) => `Item ${index}`);

describe('VirtualList', () => {
  beforeEach(() => {
    // jsdom lays nothing out: give the scroll element the size of a 200 px high viewport.
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(200);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(300);
    vi.spyOn(Element.prototype, 'scrollHeight', 'get').mockReturnValue(items.length * 20);
  });
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it('renders only the rows in view and the overscan, inside a spacer of the full height', () => {
    render(
      <VirtualList
        items={items}
        estimateSize={20}
        overscan={8}
        label="Commits"
        renderItem={(item) => <span>{item}</span>}
      />,
    );
    const list = screen.getByRole('list', { name: 'Commits' });
    expect(list).toHaveStyle({ height: '20000px' });
    const rows = screen.getAllByRole('listitem');
    // Ten rows fill 200 px; eight more follow below.
    expect(rows).toHaveLength(18);
    expect(rows[0]).toHaveTextContent('Item 0');
    expect(rows[0]).toHaveStyle({ height: '20px', transform: 'translateY(0px)' });
    expect(rows[17]).toHaveStyle({ transform: 'translateY(340px)' });
  });

  it('reports the last rendered row, and again when the rows grow', () => {
    const onRenderedEnd = vi.fn();
    const list = (count: number) => (
      <VirtualList
        items={items.slice(0, count)}
        estimateSize={20}
        overscan={8}
        renderItem={(item) => <span>{item}</span>}
        onRenderedEnd={onRenderedEnd}
      />
    );
    const { rerender } = render(list(1000));
    expect(onRenderedEnd).toHaveBeenLastCalledWith(17, 1000);
    rerender(list(5));
    expect(onRenderedEnd).toHaveBeenLastCalledWith(4, 5);
    rerender(list(6));
    expect(onRenderedEnd).toHaveBeenLastCalledWith(5, 6);
  });

  it('brings a row into view when asked, by prop and through its handle', () => {
    // jsdom has no scrolling of elements; record what the list asks for.
    const scrollTo = vi.fn();
    Object.defineProperty(Element.prototype, 'scrollTo', { configurable: true, value: scrollTo });
    onTestFinished(() => {
      Reflect.deleteProperty(Element.prototype, 'scrollTo');
    });
    const handle = createRef<VirtualListHandle>();
    const { rerender } = render(
      <VirtualList ref={handle} items={items} estimateSize={20} renderItem={(item) => item} />,
    );
    scrollTo.mockClear();

    rerender(
      <VirtualList
        ref={handle}
        items={items}
        estimateSize={20}
        renderItem={(item) => item}
        scrollToIndex={500}
      />,
    );
    // Row 500 ends at 10 020 px; aligned to the bottom of a 200 px view.
    expect(scrollTo).toHaveBeenLastCalledWith(expect.objectContaining({ top: 9820 }));

    act(() => handle.current?.scrollToIndex(0, 'start'));
    expect(scrollTo).toHaveBeenLastCalledWith(expect.objectContaining({ top: 0 }));
    expect(handle.current?.scrollElement).toBeInstanceOf(HTMLDivElement);
  });

  it('shows the empty content when there are no items', () => {
    render(
      <VirtualList
        items={[]}
        estimateSize={20}
        empty={<p>No commits</p>}
        renderItem={(item: string) => <span>{item}</span>}
      />,
    );
    expect(screen.getByText('No commits')).toBeInTheDocument();
    expect(screen.queryByRole('list')).toBeNull();
  });
});
