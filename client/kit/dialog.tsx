import * as DialogPrimitive from '@radix-ui/react-dialog';
import { X } from 'lucide-react';
import { useEffect, useRef, useState, type ComponentProps } from 'react';
import { cx } from './class-names';
import { IconButton } from './icon-button';
import { ModalLayer } from './popup-layer';

export const Dialog = DialogPrimitive.Root;
export const DialogTrigger = DialogPrimitive.Trigger;
export const DialogClose = DialogPrimitive.Close;

const sizes = {
  sm: 'max-w-[min(24rem,calc(100vw-48px))]',
  md: 'max-w-[min(32rem,calc(100vw-48px))]',
  lg: 'max-w-[min(42rem,calc(100vw-48px))]',
  xl: 'max-w-[min(56rem,calc(100vw-48px))]',
};

export function DialogOverlay({
  className,
  ...props
}: ComponentProps<typeof DialogPrimitive.Overlay>) {
  return (
    <DialogPrimitive.Overlay
      className={cx(
        'fixed inset-0 z-(--layer-overlay) bg-overlay backdrop-blur-[2px]',
        'data-[state=open]:animate-fade-in data-[state=closed]:animate-fade-out',
        className,
      )}
      {...props}
    />
  );
}

export interface DialogContentProps extends ComponentProps<typeof DialogPrimitive.Content> {
  size?: keyof typeof sizes;
  /** The "Close" button in the corner. */
  showClose?: boolean;
  /** Classes of the layer over the window, for a dialog that dims it differently. */
  overlayClassName?: string;
}

/**
 * Remembers what had the focus as the dialog opened. It reads it while rendering, before the
 * dialog's own fields take the focus (an `autoFocus` field does so as it is inserted).
 */
function OpenerMemory({ onOpen }: { onOpen: (opener: Element | null) => void }) {
  const [opener] = useState(() => document.activeElement);
  useEffect(() => onOpen(opener), [onOpen, opener]);
  return null;
}

/**
 * A centred modal panel over a darkened, slightly blurred window. Closing it gives the focus back
 * to whatever opened it: most dialogs are opened by state, not by a trigger the dialog knows.
 */
export function DialogContent({
  size = 'md',
  showClose = true,
  overlayClassName,
  className,
  children,
  onCloseAutoFocus,
  ...props
}: DialogContentProps) {
  const opener = useRef<Element | null>(null);
  const [remember] = useState(() => (element: Element | null) => {
    opener.current = element;
  });
  return (
    <DialogPrimitive.Portal>
      <DialogOverlay className={overlayClassName} />
      <DialogPrimitive.Content
        onCloseAutoFocus={(event) => {
          onCloseAutoFocus?.(event);
          const target = opener.current;
          if (event.defaultPrevented || !(target instanceof HTMLElement)) return;
          if (!target.isConnected || target === document.body) return;
          event.preventDefault();
          target.focus();
        }}
        className={cx(
          'fixed top-1/2 left-1/2 z-(--layer-modal) flex max-h-[calc(100vh-96px)] w-full -translate-x-1/2 -translate-y-1/2 flex-col',
          'rounded-xl border border-line bg-surface text-fg shadow-popover outline-none',
          'data-[state=open]:animate-scale-in data-[state=closed]:animate-fade-out',
          sizes[size],
          className,
        )}
        {...props}
      >
        <OpenerMemory onOpen={remember} />
        <ModalLayer>{children}</ModalLayer>
        {showClose && (
          <DialogPrimitive.Close asChild>
            <IconButton label="Close" icon={<X />} size="sm" className="absolute top-3 right-3" />
          </DialogPrimitive.Close>
        )}
      </DialogPrimitive.Content>
    </DialogPrimitive.Portal>
  );
}

export function DialogHeader({ className, ...props }: ComponentProps<'div'>) {
  return <div className={cx('flex flex-col gap-1 px-5 pt-4 pb-3 pr-12', className)} {...props} />;
}

export function DialogTitle({ className, ...props }: ComponentProps<typeof DialogPrimitive.Title>) {
  return (
    <DialogPrimitive.Title
      className={cx('text-md font-semibold text-fg-strong', className)}
      {...props}
    />
  );
}

export function DialogDescription({
  className,
  ...props
}: ComponentProps<typeof DialogPrimitive.Description>) {
  return <DialogPrimitive.Description className={cx('text-sm text-fg-3', className)} {...props} />;
}

/** The part of the dialog that scrolls when the content is taller than the window allows. */
export function DialogBody({ className, ...props }: ComponentProps<'div'>) {
  return <div className={cx('min-h-0 flex-1 overflow-y-auto px-5 py-3', className)} {...props} />;
}

export function DialogFooter({ className, ...props }: ComponentProps<'div'>) {
  return (
    <div
      className={cx(
        'flex shrink-0 items-center justify-end gap-2 border-t border-line-subtle px-5 py-3',
        className,
      )}
      {...props}
    />
  );
}
