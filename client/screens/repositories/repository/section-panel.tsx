import { useId, type ReactNode } from 'react';
import { cx, Panel, PanelHeader } from '../../../kit';

/** A titled panel of a tab, named by its title for assistive technology. */
export function SectionPanel({
  title,
  description,
  actions,
  flush = false,
  className,
  children,
}: {
  title: string;
  description?: ReactNode;
  actions?: ReactNode;
  /** No body padding, for lists that reach the edges. */
  flush?: boolean;
  className?: string;
  children: ReactNode;
}) {
  const titleId = useId();
  return (
    <Panel className={cx('flex min-w-0 flex-col', className)}>
      <section aria-labelledby={titleId} className="flex min-h-0 flex-1 flex-col">
        <PanelHeader
          title={
            <h3 id={titleId} className="truncate text-base font-semibold text-fg">
              {title}
            </h3>
          }
          description={description}
          actions={actions}
        />
        <div className={cx('min-h-0 flex-1', !flush && 'p-3.5')}>{children}</div>
      </section>
    </Panel>
  );
}
