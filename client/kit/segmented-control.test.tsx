import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { SegmentedControl, type SegmentedItem } from './segmented-control';

const items: SegmentedItem<'unified' | 'split' | 'raw'>[] = [
  { value: 'unified', label: 'Unified' },
  { value: 'split', label: 'Split' },
  { value: 'raw', label: 'Raw', disabled: true },
];

describe('SegmentedControl', () => {
  it('keeps the selected item when it is clicked again', async () => {
    const onValueChange = vi.fn();
    render(<SegmentedControl items={items} defaultValue="split" onValueChange={onValueChange} />);
    const split = screen.getByRole('radio', { name: 'Split' });
    await userEvent.click(split);
    expect(split).toBeChecked();
    expect(onValueChange).not.toHaveBeenCalled();

    await userEvent.click(screen.getByRole('radio', { name: 'Unified' }));
    expect(onValueChange).toHaveBeenCalledWith('unified');
    expect(screen.getByRole('radio', { name: 'Unified' })).toBeChecked();
    expect(split).not.toBeChecked();
  });

  it('selects the first usable item when the value is not one of the items', () => {
    render(<SegmentedControl items={items} value={'gone' as 'raw'} />);
    expect(screen.getByRole('radio', { name: 'Unified' })).toBeChecked();
  });

  it('moves the selection with the arrow keys, skipping disabled items', async () => {
    const onValueChange = vi.fn();
    render(<SegmentedControl items={items} value="split" onValueChange={onValueChange} />);
    screen.getByRole('radio', { name: 'Split' }).focus();
    await userEvent.keyboard('{ArrowRight}');
    expect(onValueChange).toHaveBeenLastCalledWith('unified');
    expect(screen.getByRole('radio', { name: 'Unified' })).toHaveFocus();
  });
});
