import { ExternalLink as ExternalLinkIcon } from 'lucide-react';
import type { ComponentProps } from 'react';
import { isDesktop, openExternal } from '../core/bridge';
import { cx, focusRing } from './class-names';

/** Only web, mail and telephone addresses leave the app; anything else is not a link. */
export function isExternalAddress(href: string): boolean {
  return /^(https?:\/\/|mailto:|tel:)\S/i.test(href.trim());
}

export interface ExternalLinkProps extends Omit<ComponentProps<'a'>, 'href' | 'target' | 'rel'> {
  href: string;
  showIcon?: boolean;
}

/** A link that opens in the system browser; its text defaults to the address. */
export function ExternalLink({
  href,
  showIcon = true,
  onClick,
  className,
  children,
  ...props
}: ExternalLinkProps) {
  const text = children ?? href;
  if (!isExternalAddress(href)) {
    // An address from the server that is not a web address (a script, a file) is shown, not followed.
    return <span className={cx('break-all text-fg-2', className)}>{text}</span>;
  }
  return (
    <a
      href={href}
      target="_blank"
      rel="noopener noreferrer"
      className={cx(
        'inline-flex items-center gap-1 rounded-sm text-fg-link hover:underline',
        focusRing,
        className,
      )}
      onClick={(event) => {
        onClick?.(event);
        if (event.defaultPrevented || !isDesktop()) return;
        // Inside the desktop app a new window would stay inside the app; the system browser opens it.
        event.preventDefault();
        void openExternal(href);
      }}
      {...props}
    >
      {text}
      {showIcon && <ExternalLinkIcon aria-hidden className="size-3 shrink-0" />}
    </a>
  );
}
