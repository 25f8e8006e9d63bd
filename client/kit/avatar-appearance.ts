/** The tones an avatar without an image can take, in the order its name hash picks them. */
export const AVATAR_TONES = ['accent', 'success', 'warning', 'danger', 'info', 'purple'] as const;
export type AvatarTone = (typeof AVATAR_TONES)[number];

/** Up to two capital letters standing for the name; "?" when the name has no parts. */
export function avatarInitials(name: string): string {
  const parts = name
    .trim()
    .split(/[\s._-]+/)
    .filter(Boolean);
  const first = parts[0];
  const last = parts.at(-1);
  if (first === undefined || last === undefined) return '?';
  if (parts.length === 1) return [...first].slice(0, 2).join('').toUpperCase();
  return `${[...first][0] ?? ''}${[...last][0] ?? ''}`.toUpperCase();
}

/** 32-bit FNV-1a over the UTF-16 code units of the text. */
export function fnv1a32(text: string): number {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i += 1) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  return hash >>> 0;
}

/** The same name always gets the same tone, whatever its case or surrounding blanks. */
export function avatarTone(name: string): AvatarTone {
  const key = name.trim().toLowerCase();
  if (key === '') return 'accent';
  return AVATAR_TONES[fnv1a32(key) % AVATAR_TONES.length] ?? 'accent';
}
