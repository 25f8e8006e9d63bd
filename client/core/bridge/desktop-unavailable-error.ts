/** A feature that needs the desktop host was used in a plain browser. */
export class DesktopUnavailableError extends Error {
  constructor(readonly feature: string) {
    super(`${feature} is only available in the Vantor Tarnhold desktop app.`);
    this.name = 'DesktopUnavailableError';
  }
}
