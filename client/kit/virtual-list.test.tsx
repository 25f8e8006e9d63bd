import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createRef } from 'react';
import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';
import { nextRowIndex, VirtualList, type VirtualListHandle } from './virtual-list';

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

  it('keeps one current row in the tab order, announced with its place, and moves it by key', () => {
    const scrollTo = vi.fn();
    Object.defineProperty(Element.prototype, 'scrollTo', { configurable: true, value: scrollTo });
    onTestFinished(() => {
      Reflect.deleteProperty(Element.prototype, 'scrollTo');
    });
    render(
      <VirtualList
        items={items}
        estimateSize={20}
        label="Commits"
        renderItem={(item) => <button type="button">{item}</button>}
      />,
    );
    const rows = () => screen.getAllByRole('listitem');
    const tabbable = () => rows().filter((row) => row.tabIndex === 0);
    expect(tabbable()).toEqual([rows()[0]]);
    expect(rows()[0]).toHaveAttribute('aria-posinset', '1');
    expect(rows()[0]).toHaveAttribute('aria-setsize', '1000');

    act(() => rows()[0]?.focus());
    fireEvent.keyDown(rows()[0] as HTMLElement, { key: 'ArrowDown' });
    expect(rows()[1]).toHaveFocus();
    expect(tabbable()).toEqual([rows()[1]]);

    // The row's arrows work from a control inside it too.
    fireEvent.keyDown(screen.getByRole('button', { name: 'Item 1' }), { key: 'ArrowDown' });
    expect(rows()[2]).toHaveFocus();
    expect(tabbable()).toEqual([rows()[2]]);

    scrollTo.mockClear();
    fireEvent.keyDown(rows()[2] as HTMLElement, { key: 'End' });
    // The last row ends at 20 000 px; the list scrolls it to the bottom of the view.
    expect(scrollTo).toHaveBeenLastCalledWith(expect.objectContaining({ top: 19800 }));
  });

  it('is a single Tab stop whose row controls the arrows reach and Enter follows', async () => {
    const user = userEvent.setup();
    const opened = vi.fn();
    render(
      <>
        <button type="button">Before</button>
        <VirtualList
          items={items}
          estimateSize={20}
          label="Commits"
          renderItem={(item) => (
            <span>
              <a
                href={`#${item}`}
                onClick={(event) => {
                  event.preventDefault();
                  opened(item);
                }}
              >
                {item}
              </a>
              <button type="button">Revert {item}</button>
              <input aria-label={`Note on ${item}`} />
            </span>
          )}
        />
        <button type="button">After</button>
      </>,
    );
    const rows = () => screen.getAllByRole('listitem');
    await user.click(screen.getByRole('button', { name: 'Before' }));
    await user.tab();
    expect(rows()[0]).toHaveFocus();
    await user.tab();
    expect(screen.getByRole('button', { name: 'After' })).toHaveFocus();
    await user.tab({ shift: true });
    expect(rows()[0]).toHaveFocus();

    // Right and Left walk the current row's controls; Tab from one of them leaves the list.
    await user.keyboard('{ArrowRight}{ArrowRight}');
    expect(screen.getByRole('button', { name: 'Revert Item 0' })).toHaveFocus();
    await user.tab();
    expect(screen.getByRole('button', { name: 'After' })).toHaveFocus();
    await user.tab({ shift: true });
    await user.keyboard('{ArrowRight}{ArrowRight}{ArrowLeft}{ArrowLeft}');
    expect(rows()[0]).toHaveFocus();

    // A field keeps its own keys.
    const note = screen.getByRole('textbox', { name: 'Note on Item 0' });
    act(() => note.focus());
    await user.keyboard('{ArrowDown}{Home}');
    expect(note).toHaveFocus();

    await user.tab({ shift: true });
    expect(rows()[0]).toHaveFocus();
    await user.keyboard('{PageDown}');
    expect(rows()[10]).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(opened).toHaveBeenCalledWith('Item 10');
  });

  it.each([
    ['ArrowDown', 5, 6],
    ['ArrowDown', 9, 9],
    ['ArrowUp', 0, 0],
    ['PageDown', 5, 9],
    ['PageUp', 5, 1],
    ['Home', 5, 0],
    ['End', 5, 9],
    ['Enter', 5, null],
  ])('%s from row %i of 10 with pages of 4 goes to %s', (key, from, to) => {
    expect(nextRowIndex(key, from, 10, 4)).toBe(to);
  });
});
