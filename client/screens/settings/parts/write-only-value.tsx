/** Stands where a value would be: values are never read back, so there is nothing to reveal. */
export function WriteOnlyValue() {
  return (
    <span
      role="img"
      aria-label="Value hidden"
      title="Values are write-only and are never returned after creation"
      className="font-mono text-sm tracking-widest text-fg-muted select-none"
    >
      ••••••••
    </span>
  );
}
