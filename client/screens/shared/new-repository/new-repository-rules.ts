const NAME = /^[A-Za-z0-9._-]{1,64}$/;

/** 1 to 64 letters, digits, dots, dashes and underscores, once trimmed. */
export function isValidRepositoryName(name: string): boolean {
  return NAME.test(name.trim());
}

/** Empty, or an address the platform can clone from. */
export function isValidNewRepositoryUrl(url: string): boolean {
  const trimmed = url.trim();
  return trimmed === '' || /^(https?:\/\/|git@|ssh:\/\/)/.test(trimmed);
}
