import type { Tone } from '../core/vocabulary';

/** The tones a component draws; "muted" is drawn as neutral. */
export type DisplayTone = Exclude<Tone, 'muted'>;
export type ToneVariant = 'solid' | 'subtle' | 'outline';

export function displayTone(tone: Tone | undefined): DisplayTone {
  return tone === undefined || tone === 'muted' ? 'neutral' : tone;
}

// Whole class names, so that the style build finds them in the source.
const toneClasses: Record<ToneVariant, Record<DisplayTone, string>> = {
  solid: {
    accent: 'bg-accent text-on-accent',
    success: 'bg-success text-fg-inverse',
    danger: 'bg-danger text-fg-inverse',
    warning: 'bg-warning text-fg-inverse',
    info: 'bg-info text-fg-inverse',
    purple: 'bg-purple text-fg-inverse',
    neutral: 'bg-surface-2 text-fg-2',
  },
  subtle: {
    accent: 'bg-accent-subtle text-accent-text',
    success: 'bg-success-subtle text-success',
    danger: 'bg-danger-subtle text-danger',
    warning: 'bg-warning-subtle text-warning',
    info: 'bg-info-subtle text-info',
    purple: 'bg-purple-subtle text-purple',
    neutral: 'bg-surface-2 text-fg-2',
  },
  outline: {
    accent: 'border border-accent/50 text-accent-text',
    success: 'border border-success/50 text-success',
    danger: 'border border-danger/50 text-danger',
    warning: 'border border-warning/50 text-warning',
    info: 'border border-info/50 text-info',
    purple: 'border border-purple/50 text-purple',
    neutral: 'border border-line-strong text-fg-2',
  },
};

/** Background, text and border classes of a tone in one of the badge variants. */
export function toneClass(tone: Tone | undefined, variant: ToneVariant = 'subtle'): string {
  return toneClasses[variant][displayTone(tone)];
}

const iconCircleClasses: Record<DisplayTone, string> = {
  ...toneClasses.subtle,
  neutral: 'bg-surface-2 text-fg-3',
};

/** The colours of a round icon backdrop, such as a notification or activity kind icon. */
export function iconCircleClass(tone: Tone | undefined): string {
  return iconCircleClasses[displayTone(tone)];
}

const toneTextClasses: Record<Tone, string> = {
  accent: 'text-accent',
  success: 'text-success',
  danger: 'text-danger',
  warning: 'text-warning',
  info: 'text-info',
  purple: 'text-purple',
  muted: 'text-fg-muted',
  neutral: 'text-fg-3',
};

/** The plain text colour of a tone, for dots and glyphs drawn in `currentColor`. */
export function toneTextClass(tone: Tone): string {
  return toneTextClasses[tone];
}
