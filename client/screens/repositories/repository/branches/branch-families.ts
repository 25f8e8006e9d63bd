import type { Branch } from '@vantor/contract';

export interface BranchFamily {
  readonly id: string;
  readonly label: string;
  readonly weight: number;
}

const BASE_NAMES = new Set(['main', 'master', 'develop']);

const KNOWN_PREFIXES: Readonly<Record<string, number>> = {
  'feature/': 10,
  'feat/': 11,
  'fix/': 12,
  'bugfix/': 13,
  'hotfix/': 14,
  'release/': 15,
  'chore/': 16,
};

// Any other prefix sorts after the known ones and before developer branches, so that every
// "prefix/" family stays together.
const OTHER_PREFIX_WEIGHT = 17;

const BASE: BranchFamily = { id: 'base', label: 'Base branches', weight: 0 };
const DEVELOPER: BranchFamily = { id: 'dev-', label: 'Developer branches', weight: 20 };
const OTHER: BranchFamily = { id: 'other', label: 'Other branches', weight: 100 };

/** The group a branch is listed under. */
export function branchFamily(name: string, defaultBranch: string): BranchFamily {
  if (name === defaultBranch || BASE_NAMES.has(name)) return BASE;
  const slash = name.indexOf('/');
  if (slash >= 0) {
    const prefix = name.slice(0, slash + 1);
    return { id: prefix, label: prefix, weight: KNOWN_PREFIXES[prefix] ?? OTHER_PREFIX_WEIGHT };
  }
  if (name.startsWith('dev-')) return DEVELOPER;
  return OTHER;
}

const timeOf = (value: string | null): number => {
  const time = value ? Date.parse(value) : Number.NaN;
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
};

/** Default branch first, then protected ones, then the newest head, then by name. */
export function compareBranches(defaultBranch: string) {
  return (
    a: Pick<Branch, 'name' | 'protected' | 'last_commit_at'>,
    b: Pick<Branch, 'name' | 'protected' | 'last_commit_at'>,
  ): number => {
    const byDefault = Number(b.name === defaultBranch) - Number(a.name === defaultBranch);
    if (byDefault !== 0) return byDefault;
    const byProtection = Number(b.protected) - Number(a.protected);
    if (byProtection !== 0) return byProtection;
    const [timeA, timeB] = [timeOf(a.last_commit_at), timeOf(b.last_commit_at)];
    if (timeA !== timeB) return timeB > timeA ? 1 : -1;
    return a.name.localeCompare(b.name);
  };
}

export type BranchListRow =
  | { readonly kind: 'group'; readonly family: BranchFamily; readonly count: number }
  | { readonly kind: 'branch'; readonly branch: Branch };

/** The rows of the branch list: flat in order, or each family by weight with its branches. */
export function branchListRows(
  branches: readonly Branch[],
  defaultBranch: string,
  grouped: boolean,
): BranchListRow[] {
  const ordered = [...branches].sort(compareBranches(defaultBranch));
  if (!grouped) return ordered.map((branch) => ({ kind: 'branch', branch }));
  const families = new Map<string, { family: BranchFamily; members: Branch[] }>();
  for (const branch of ordered) {
    const family = branchFamily(branch.name, defaultBranch);
    const entry = families.get(family.id) ?? { family, members: [] };
    entry.members.push(branch);
    families.set(family.id, entry);
  }
  return [...families.values()]
    .sort(
      (a, b) => a.family.weight - b.family.weight || a.family.label.localeCompare(b.family.label),
    )
    .flatMap(({ family, members }): BranchListRow[] => [
      { kind: 'group', family, count: members.length },
      ...members.map((branch): BranchListRow => ({ kind: 'branch', branch })),
    ]);
}

/** The largest ahead or behind count among the branches, at least 1. */
export function divergenceScale(branches: readonly Pick<Branch, 'ahead' | 'behind'>[]): number {
  return branches.reduce(
    (largest, branch) => Math.max(largest, finite(branch.ahead), finite(branch.behind)),
    1,
  );
}

const finite = (n: number): number => (Number.isFinite(n) && n > 0 ? n : 0);

/** The filled share of one half of the gauge, 0 to 100. */
export function gaugeShare(count: number, scale: number): number {
  return Math.min(100, (finite(count) / Math.max(1, scale)) * 100);
}
