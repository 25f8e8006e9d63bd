import type { ReactNode } from 'react';
import { Button } from './button';
import {
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
} from './dialog';
import { SectionError } from './section-error';

export interface ConfirmDialogProps {
  open: boolean;
  /** Asked to close by Cancel, Escape or the close button; never while the action runs. */
  onOpenChange: (open: boolean) => void;
  title: ReactNode;
  /** What the action does, in a sentence or two. */
  description: ReactNode;
  /** More than a sentence: what is lost, or what the action starts from and leads to. */
  children?: ReactNode;
  confirmLabel: string;
  confirmIcon?: ReactNode;
  /** Says what is kept, as "Keep key" does; "Cancel" otherwise. */
  cancelLabel?: string;
  tone?: 'danger' | 'primary';
  size?: 'sm' | 'md';
  /** The action runs: the confirm button spins and the dialog stays open. */
  busy?: boolean;
  /** Shown in the body when the last attempt failed. */
  error?: unknown;
  errorTitle?: string;
  onConfirm: () => void;
}

/** Asks before an action, with Cancel first so that Enter on opening does no harm. */
export function ConfirmDialog({
  open,
  onOpenChange,
  title,
  description,
  children,
  confirmLabel,
  confirmIcon,
  cancelLabel = 'Cancel',
  tone = 'danger',
  size = 'sm',
  busy = false,
  error,
  errorTitle = 'That did not work',
  onConfirm,
}: ConfirmDialogProps) {
  const failed = error !== undefined && error !== null;
  return (
    <Dialog open={open} onOpenChange={(next) => !busy && onOpenChange(next)}>
      <DialogContent size={size}>
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription>{description}</DialogDescription>
        </DialogHeader>
        {(children || failed) && (
          <DialogBody className="flex flex-col gap-3">
            {children}
            {failed && <SectionError compact title={errorTitle} error={error} />}
          </DialogBody>
        )}
        <DialogFooter>
          <Button disabled={busy} onClick={() => onOpenChange(false)}>
            {cancelLabel}
          </Button>
          <Button variant={tone} leftIcon={confirmIcon} loading={busy} onClick={onConfirm}>
            {confirmLabel}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
