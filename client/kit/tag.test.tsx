import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { Tag } from './tag';

describe('Tag', () => {
  it('removes itself without triggering the tag', async () => {
    const onClick = vi.fn();
    const onRemove = vi.fn();
    render(
      <Tag color="red" onClick={onClick} onRemove={onRemove}>
        bug
      </Tag>,
    );
    await userEvent.click(screen.getByRole('button', { name: 'Remove bug' }));
    expect(onRemove).toHaveBeenCalledOnce();
    expect(onClick).not.toHaveBeenCalled();
  });

  it('names the remove button generically when the tag has no plain text', () => {
    render(
      <Tag onRemove={() => {}}>
        <b>bold</b>
      </Tag>,
    );
    expect(screen.getByRole('button', { name: 'Remove label' })).toBeInTheDocument();
  });

  it('draws an unknown colour gray', () => {
    render(<Tag color="teal">x</Tag>);
    expect(screen.getByText('x').parentElement).toHaveClass('bg-surface-2');
  });
});
