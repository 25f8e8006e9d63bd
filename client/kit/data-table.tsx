import { createContext, useContext, type ComponentProps, type ReactNode } from 'react';
import { cx } from './class-names';

export type CellAlign = 'start' | 'center' | 'end';

export interface DataColumn {
  /** What the column header says; also its name for assistive technology when hidden. */
  label: ReactNode;
  /** A width class such as 'w-28' or 'w-[40%]'; columns without one share what is left. */
  width?: string;
  align?: CellAlign;
  /** Named for assistive technology only, as a column of row actions is. */
  hideLabel?: boolean;
}

const aligns: Record<CellAlign, string> = {
  start: 'text-left',
  center: 'text-center',
  end: 'text-right',
};

// Cells start and end with the panel's inset; between columns they keep a narrower gap.
const cellInset = 'px-2 first:pl-4 last:pr-4';

interface TableShape {
  columnCount: number;
  compact: boolean;
}

const TableShapeContext = createContext<TableShape>({ columnCount: 1, compact: false });

export interface DataTableProps {
  /** The table's name for assistive technology, kept off screen. */
  caption: string;
  columns: readonly DataColumn[];
  /** Below this width, in pixels, the table scrolls sideways instead of squeezing its columns. */
  minWidth: number;
  /** Column widths come from the header alone, so long cell text truncates instead of widening. */
  fixed?: boolean;
  /** Shorter rows, for dense grids. */
  compact?: boolean;
  /**
   * The children are DataGroup sections, each its own group of rows under a heading, rather than
   * rows of one body.
   */
  grouped?: boolean;
  children: ReactNode;
}

/** A table of records in a panel: column headers, ruled rows and sideways scrolling. */
export function DataTable({
  caption,
  columns,
  minWidth,
  fixed = false,
  compact = false,
  grouped = false,
  children,
}: DataTableProps) {
  return (
    <div className="overflow-x-auto">
      <table
        className={cx('w-full border-collapse text-left', fixed && 'table-fixed')}
        style={{ minWidth }}
      >
        <caption className="sr-only">{caption}</caption>
        <thead>
          <tr className="border-b border-line-subtle text-sm text-fg-3">
            {columns.map((column, index) => (
              <th
                key={index}
                scope="col"
                className={cx(
                  cellInset,
                  'py-2 font-medium',
                  aligns[column.align ?? 'start'],
                  column.width,
                )}
              >
                {column.hideLabel ? <span className="sr-only">{column.label}</span> : column.label}
              </th>
            ))}
          </tr>
        </thead>
        <TableShapeContext value={{ columnCount: columns.length, compact }}>
          {grouped ? children : <tbody>{children}</tbody>}
        </TableShapeContext>
      </table>
    </div>
  );
}

/** A section of a grouped table: a heading row across every column, then its rows. */
export function DataGroup({ label, children }: { label: ReactNode; children: ReactNode }) {
  const { columnCount, compact } = useContext(TableShapeContext);
  return (
    <tbody>
      <tr className="border-y border-line-subtle bg-surface-2">
        <th
          scope="rowgroup"
          colSpan={columnCount}
          className={cx(
            cellInset,
            compact ? 'py-1.5' : 'py-2',
            'text-left text-2xs font-semibold tracking-wider text-fg-muted uppercase',
          )}
        >
          {label}
        </th>
      </tr>
      {children}
    </tbody>
  );
}

export function DataRow({ className, ...props }: ComponentProps<'tr'>) {
  return <tr className={cx('border-b border-line-subtle last:border-b-0', className)} {...props} />;
}

interface CellLook {
  align?: CellAlign;
  /** No padding, for a cell whose control fills it and brings its own. */
  flush?: boolean;
}

function useCellClass({ align = 'start', flush = false }: CellLook, className?: string) {
  const { compact } = useContext(TableShapeContext);
  return cx(!flush && cellInset, !flush && (compact ? 'py-1.5' : 'py-2'), aligns[align], className);
}

export function DataCell({
  align,
  flush,
  className,
  ...props
}: Omit<ComponentProps<'td'>, 'align'> & CellLook) {
  return <td className={useCellClass({ align, flush }, className)} {...props} />;
}

/** The cell that names its row, such as a record's name. */
export function DataRowHeader({
  align,
  flush,
  className,
  ...props
}: Omit<ComponentProps<'th'>, 'align'> & CellLook) {
  return (
    <th
      scope="row"
      className={useCellClass({ align, flush }, cx('font-normal', className))}
      {...props}
    />
  );
}
