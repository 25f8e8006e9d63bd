import { useId, type ComponentProps, type ReactNode } from 'react';
import { cx } from './class-names';
import { PanelBody, PanelFooter, PanelHeader, panelClass } from './panel';

export interface SectionCardProps extends Omit<ComponentProps<'section'>, 'title'> {
  title?: ReactNode;
  icon?: ReactNode;
  actions?: ReactNode;
  /** No body padding, for content that reaches the edges. */
  flush?: boolean;
  /** The body scrolls when taller than the card allows. */
  scroll?: boolean;
  footer?: ReactNode;
  /** The heading's id, for content elsewhere that refers to it. */
  headingId?: string;
}

/** A titled panel of one page section; with a title it is a region named by its heading. */
export function SectionCard({
  title,
  icon,
  actions,
  flush = false,
  scroll = false,
  footer,
  headingId,
  className,
  children,
  ...props
}: SectionCardProps) {
  const ownId = useId();
  const titleId = headingId ?? ownId;
  const titled = title !== undefined && title !== null && title !== '';
  return (
    <section
      aria-labelledby={titled ? titleId : undefined}
      className={cx(panelClass(), 'animate-slide-up', className)}
      {...props}
    >
      {(titled || actions) && (
        <PanelHeader
          title={
            titled && (
              <h2
                id={titleId}
                className="flex min-w-0 items-center gap-2 text-base font-semibold text-fg"
              >
                {icon && (
                  <span aria-hidden className="flex shrink-0 text-fg-3 [&_svg]:size-3.5">
                    {icon}
                  </span>
                )}
                <span className="truncate">{title}</span>
              </h2>
            )
          }
          actions={actions}
        />
      )}
      <PanelBody flush={flush} scroll={scroll}>
        {children}
      </PanelBody>
      {footer && <PanelFooter>{footer}</PanelFooter>}
    </section>
  );
}
