import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { DiffStat, diffSquares } from './diff-stat';

describe('diff squares', () => {
  it.each([
    [30, 10, ['add', 'add', 'add', 'add', 'delete']],
    [0, 0, ['none', 'none', 'none', 'none', 'none']],
    [5, 0, ['add', 'add', 'add', 'add', 'add']],
    [0, 7, ['delete', 'delete', 'delete', 'delete', 'delete']],
    [1, 1, ['add', 'add', 'add', 'delete', 'delete']],
    [1, 99, ['delete', 'delete', 'delete', 'delete', 'delete']],
    [Number.NaN, -3, ['none', 'none', 'none', 'none', 'none']],
  ])('of %d additions and %d deletions', (additions, deletions, squares) => {
    expect(diffSquares(additions, deletions)).toEqual(squares);
  });
});

describe('DiffStat', () => {
  it('shows grouped counts with a true minus sign and names them for assistive technology', () => {
    render(<DiffStat additions={1234} deletions={10} />);
    const stat = screen.getByRole('img', { name: '1234 additions, 10 deletions' });
    expect(stat).toHaveTextContent('+1,234−10');
  });

  it('draws the squares only with the bar', () => {
    const { container, rerender } = render(<DiffStat additions={30} deletions={10} />);
    expect(container.querySelectorAll('[data-square]')).toHaveLength(0);
    rerender(<DiffStat additions={30} deletions={10} bar />);
    const squares = [...container.querySelectorAll('[data-square]')].map((square) =>
      square.getAttribute('data-square'),
    );
    expect(squares).toEqual(['add', 'add', 'add', 'add', 'delete']);
  });
});
