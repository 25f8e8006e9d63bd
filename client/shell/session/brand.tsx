import { cx } from '../../kit';

export const PRODUCT_NAME = 'Vantor Tarnhold';

/** The product's two-letter mark on a rounded square of the solid accent colour. */
export function Monogram({ className }: { className?: string }) {
  return (
    <div
      aria-hidden
      className={cx(
        'flex size-12 shrink-0 items-center justify-center rounded-xl bg-accent-solid text-lg font-semibold tracking-wide text-white shadow-panel select-none',
        className,
      )}
    >
      VT
    </div>
  );
}

/** The line under the signed-out screens. */
export function AuthFooter() {
  return (
    <p className="mt-6 text-center text-xs text-fg-muted">
      Vantor Tarnhold · A product by Brindlecove
    </p>
  );
}
