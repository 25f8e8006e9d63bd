import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { SearchInput } from './search-input';

function ControlledSearch({ onValueChange }: { onValueChange: (value: string) => void }) {
  const [text, setText] = useState('');
  return (
    <SearchInput
      value={text}
      onChange={(event) => setText(event.target.value)}
      onValueChange={onValueChange}
      shortcut={['/']}
    />
  );
}

describe('SearchInput', () => {
  it('is a search region with the default placeholder', () => {
    render(<SearchInput />);
    expect(screen.getByRole('search')).toContainElement(
      screen.getByRole('textbox', { name: 'Search…' }),
    );
    expect(screen.getByPlaceholderText('Search…')).toBeInTheDocument();
  });

  it('clears as if typed and keeps the focus in the field', async () => {
    const onValueChange = vi.fn();
    render(<ControlledSearch onValueChange={onValueChange} />);
    const field = screen.getByRole('textbox');
    expect(screen.getByText('/')).toBeInTheDocument();

    await userEvent.type(field, 'fix');
    expect(field).toHaveValue('fix');
    expect(screen.queryByText('/')).toBeNull();

    await userEvent.click(screen.getByRole('button', { name: 'Clear search' }));
    expect(field).toHaveValue('');
    expect(field).toHaveFocus();
    expect(onValueChange).toHaveBeenLastCalledWith('');
    expect(screen.queryByRole('button', { name: 'Clear search' })).toBeNull();
    expect(screen.getByText('/')).toBeInTheDocument();
  });

  it('returns the focus to the field when cleared from the keyboard', async () => {
    render(<SearchInput defaultValue="main" />);
    await userEvent.tab();
    await userEvent.tab();
    expect(screen.getByRole('button', { name: 'Clear search' })).toHaveFocus();
    await userEvent.keyboard('{Enter}');
    expect(screen.getByRole('textbox')).toHaveValue('');
    expect(screen.getByRole('textbox')).toHaveFocus();
  });

  it('clears an uncontrolled field too', async () => {
    const onValueChange = vi.fn();
    render(<SearchInput defaultValue="main" onValueChange={onValueChange} />);
    await userEvent.click(screen.getByRole('button', { name: 'Clear search' }));
    expect(screen.getByRole('textbox')).toHaveValue('');
    expect(onValueChange).toHaveBeenCalledWith('');
  });

  it('offers no clear button when not clearable', async () => {
    render(<SearchInput clearable={false} />);
    await userEvent.type(screen.getByRole('textbox'), 'x');
    expect(screen.queryByRole('button', { name: 'Clear search' })).toBeNull();
  });
});
