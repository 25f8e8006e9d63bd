import { countLabel } from '../../../../core/format';
import type { Branch } from '@vantor/contract';

export interface CompareVerdict {
  readonly text: string;
  /** The compare side carries commits the base does not. */
  readonly accent: boolean;
}

type Side = Pick<Branch, 'name' | 'ahead'>;

/** How two branches stand against each other, judged by their distance from the default. */
export function compareVerdict(base: Side, compare: Side, defaultBranch: string): CompareVerdict {
  if (base.name === compare.name) {
    return {
      text: 'Both sides are the same branch — there is nothing to compare.',
      accent: false,
    };
  }
  const difference = compare.ahead - base.ahead;
  const commits = countLabel(Math.abs(difference), 'commit');
  if (difference > 0) {
    return { text: `${compare.name} carries ${commits} that ${base.name} does not.`, accent: true };
  }
  if (difference < 0) {
    return {
      text: `${base.name} carries ${commits} that ${compare.name} does not.`,
      accent: false,
    };
  }
  return {
    text: `${compare.name} and ${base.name} sit the same distance from ${defaultBranch}.`,
    accent: false,
  };
}
