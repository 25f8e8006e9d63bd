import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createRef } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { Button } from './button';
import { IconButton } from './icon-button';

describe('Button', () => {
  it('is a plain button unless told, forwarding attributes and its ref', () => {
    const ref = createRef<HTMLButtonElement>();
    render(
      <Button ref={ref} data-id="save" className="extra">
        Save
      </Button>,
    );
    const button = screen.getByRole('button', { name: 'Save' });
    expect(button).toHaveAttribute('type', 'button');
    expect(button).toHaveAttribute('data-id', 'save');
    expect(button).toHaveClass('extra');
    expect(ref.current).toBe(button);
  });

  it('while loading is disabled and busy, with a spinner instead of its icons', async () => {
    const onClick = vi.fn();
    render(
      <Button
        loading
        onClick={onClick}
        leftIcon={<svg data-testid="left" />}
        rightIcon={<svg data-testid="right" />}
      >
        Merge
      </Button>,
    );
    const button = screen.getByRole('button', { name: 'Merge' });
    expect(button).toBeDisabled();
    expect(button).toHaveAttribute('aria-busy', 'true');
    expect(button.querySelector('svg.animate-spin')).not.toBeNull();
    expect(screen.queryByTestId('left')).toBeNull();
    expect(screen.queryByTestId('right')).toBeNull();
    await userEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
  });
});

describe('IconButton', () => {
  it('uses its label as the accessible name and the hover title', () => {
    render(<IconButton label="Refresh" icon={<svg />} />);
    expect(screen.getByRole('button', { name: 'Refresh' })).toHaveAttribute('title', 'Refresh');
  });
});
