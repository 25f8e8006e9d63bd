import { screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { renderWithProviders } from '../test/render-with-providers';
import { Breadcrumbs, type BreadcrumbItem } from './breadcrumbs';

const trail = (count: number): BreadcrumbItem[] =>
  Array.from({ length: count }, (_, index) => ({
    label: `Crumb ${index + 1}`,
    route: `/crumb/${index + 1}`,
  }));

function shownCrumbs(): string[] {
  const list = within(screen.getByRole('navigation', { name: 'Breadcrumb' })).getByRole('list');
  return within(list)
    .getAllByRole('listitem')
    .map((item) => item.textContent ?? '');
}

describe('Breadcrumbs', () => {
  it('shows the first, an ellipsis and the last two of a trail of seven', () => {
    renderWithProviders(<Breadcrumbs items={trail(7)} />);
    expect(shownCrumbs()).toEqual(['Crumb 1', '…', 'Crumb 6', 'Crumb 7']);
  });

  it('shows every crumb of a trail that fits', () => {
    renderWithProviders(<Breadcrumbs items={trail(5)} />);
    expect(shownCrumbs()).toEqual(['Crumb 1', 'Crumb 2', 'Crumb 3', 'Crumb 4', 'Crumb 5']);
  });

  it('links every crumb with a route except the current page', () => {
    renderWithProviders(
      <Breadcrumbs
        items={[
          { label: 'Repositories', route: '/repositories' },
          { label: 'vantor' },
          { label: 'main', kind: 'branch', route: '/repositories/vantor/main' },
        ]}
      />,
    );
    expect(screen.getByRole('link', { name: 'Repositories' })).toHaveAttribute(
      'href',
      '/repositories',
    );
    expect(screen.queryByRole('link', { name: 'vantor' })).toBeNull();
    expect(screen.queryByRole('link', { name: 'main' })).toBeNull();
    expect(screen.getByText('main').parentElement).toHaveAttribute('aria-current', 'page');
  });
});
