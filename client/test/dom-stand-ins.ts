/**
 * What the test document lacks and the popover and toast primitives ask for: the popover
 * measures its anchor, a toast's swipe takes pointer capture. Each stands in only when missing.
 */
export function installDomStandIns(): void {
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
  if (!('hasPointerCapture' in Element.prototype)) {
    Object.assign(Element.prototype, {
      hasPointerCapture: () => false,
      setPointerCapture: () => undefined,
      releasePointerCapture: () => undefined,
    });
  }
}
