import { defineValues, type ValueOf } from './enumeration';

/** A colour role, not a colour: components map each tone to design tokens. */
export const Tone = defineValues([
  'accent',
  'success',
  'warning',
  'danger',
  'info',
  'purple',
  'muted',
  'neutral',
]);
export type Tone = ValueOf<typeof Tone>;
