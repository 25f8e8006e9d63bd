import * as ToastPrimitive from '@radix-ui/react-toast';
import { CircleCheck, CircleX, Info, TriangleAlert, X } from 'lucide-react';
import type { ReactNode } from 'react';
import { useToast, useToasts, type Toast, type ToastTone } from '../../core/toast';
import { Button, cx, IconButton } from '../../kit';

const tones: Record<ToastTone, { glyph: ReactNode; border: string }> = {
  neutral: { glyph: <Info className="text-fg-2" />, border: 'border-line-subtle' },
  success: { glyph: <CircleCheck className="text-success" />, border: 'border-success/30' },
  danger: { glyph: <CircleX className="text-danger" />, border: 'border-danger/30' },
  warning: { glyph: <TriangleAlert className="text-warning" />, border: 'border-warning/30' },
  info: { glyph: <Info className="text-info" />, border: 'border-info/30' },
};

function ToastCard({ toast, onClose }: { toast: Toast; onClose: () => void }) {
  const tone = tones[toast.tone];
  return (
    <ToastPrimitive.Root
      // The queue decides when a toast closes and when it goes; this only draws it.
      forceMount
      open={toast.open}
      duration={Number.POSITIVE_INFINITY}
      onOpenChange={(open) => {
        if (!open) onClose();
      }}
      type={toast.tone === 'danger' ? 'foreground' : 'background'}
      className={cx(
        'relative flex gap-2.5 rounded-lg border bg-elevated p-3 pr-9 shadow-toast',
        'transition-opacity duration-(--duration-base) data-[state=closed]:opacity-0',
        'data-[state=open]:animate-slide-up',
        'data-[swipe=move]:translate-x-(--radix-toast-swipe-move-x)',
        'data-[swipe=cancel]:translate-x-0 data-[swipe=cancel]:transition-transform',
        'data-[swipe=end]:translate-x-(--radix-toast-swipe-end-x)',
        tone.border,
      )}
    >
      <span aria-hidden className="mt-0.5 shrink-0 [&_svg]:size-4">
        {tone.glyph}
      </span>
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <ToastPrimitive.Title className="text-base font-semibold text-fg">
          {toast.title}
        </ToastPrimitive.Title>
        {toast.description && (
          <ToastPrimitive.Description className="text-sm text-fg-2">
            {toast.description}
          </ToastPrimitive.Description>
        )}
        {toast.action && (
          <ToastPrimitive.Action altText={toast.action.label} asChild>
            <Button size="sm" className="mt-1.5 self-start" onClick={toast.action.onClick}>
              {toast.action.label}
            </Button>
          </ToastPrimitive.Action>
        )}
      </div>
      <ToastPrimitive.Close asChild>
        <IconButton label="Close" size="sm" icon={<X />} className="absolute top-2 right-2" />
      </ToastPrimitive.Close>
    </ToastPrimitive.Root>
  );
}

/**
 * The toasts of the window: a column at the bottom right, the oldest at the bottom, in a
 * landmark reachable with F8. Mounted once inside the `ToastProvider`.
 */
export function Toaster() {
  const toasts = useToasts();
  const { dismiss } = useToast();
  return (
    <ToastPrimitive.Provider swipeDirection="right" duration={Number.POSITIVE_INFINITY}>
      {toasts.map((toast) => (
        <ToastCard key={toast.id} toast={toast} onClose={() => dismiss(toast.id)} />
      ))}
      <ToastPrimitive.Viewport
        label="Messages ({hotkey})"
        className={cx(
          'fixed right-4 bottom-4 z-(--layer-toast) m-0 flex w-[min(380px,calc(100vw-32px))]',
          'list-none flex-col-reverse gap-2 p-0 outline-none',
        )}
      />
    </ToastPrimitive.Provider>
  );
}
