import { render, screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import {
  DataCell,
  DataGroup,
  DataRow,
  DataRowHeader,
  DataTable,
  type DataColumn,
} from './data-table';

const columns: DataColumn[] = [
  { label: 'Name' },
  { label: 'Size', align: 'end' },
  { label: 'Actions', hideLabel: true },
];

describe('DataTable', () => {
  it('is a named table whose headers describe its cells', () => {
    render(
      <DataTable caption="Artifacts" columns={columns} minWidth={480}>
        <DataRow>
          <DataRowHeader>bundle.tar</DataRowHeader>
          <DataCell align="end">4 MB</DataCell>
          <DataCell>
            <button type="button">Download</button>
          </DataCell>
        </DataRow>
      </DataTable>,
    );
    const table = screen.getByRole('table', { name: 'Artifacts' });
    const headers = within(table).getAllByRole('columnheader');
    expect(headers.map((header) => header.textContent)).toEqual(['Name', 'Size', 'Actions']);
    expect(headers.every((header) => header.getAttribute('scope') === 'col')).toBe(true);
    // The actions column has a name for assistive technology but shows none.
    expect(within(headers[2]!).getByText('Actions')).toHaveClass('sr-only');
    expect(within(table).getByRole('rowheader', { name: 'bundle.tar' })).toHaveAttribute(
      'scope',
      'row',
    );
    expect(within(table).getByRole('cell', { name: '4 MB' })).toHaveClass('text-right');
  });

  it('heads each group of a grouped table with a row across every column', () => {
    render(
      <DataTable caption="Permissions" columns={columns} minWidth={480} grouped>
        {['Code', 'Delivery'].map((group) => (
          <DataGroup key={group} label={group}>
            <DataRow>
              <DataRowHeader>{`${group} read`}</DataRowHeader>
              <DataCell>yes</DataCell>
              <DataCell>no</DataCell>
            </DataRow>
          </DataGroup>
        ))}
      </DataTable>,
    );
    const table = screen.getByRole('table', { name: 'Permissions' });
    const bodies = within(table).getAllByRole('rowgroup').slice(1);
    expect(bodies).toHaveLength(2);
    const heading = within(bodies[1]!).getByRole('rowheader', { name: 'Delivery' });
    expect(heading).toHaveAttribute('scope', 'rowgroup');
    expect(heading).toHaveAttribute('colspan', String(columns.length));
  });
});
