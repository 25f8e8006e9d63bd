const MAX_SLUG_LENGTH = 48;

/** Lower-case letters and digits in dash-separated runs, at most 48 characters. */
export function projectSlug(text: string): string {
  return (
    text
      .toLowerCase()
      .trim()
      .replace(/[^a-z0-9]+/g, '-')
      .replace(/^-+|-+$/g, '')
      .slice(0, MAX_SLUG_LENGTH)
      // A cut inside a run of dashes would leave one at the end, which no slug may have.
      .replace(/-+$/, '')
  );
}
