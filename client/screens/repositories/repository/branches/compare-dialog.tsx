import { ArrowRight } from 'lucide-react';
import { useState } from 'react';
import { shortSha } from '../../../../core/format';
import type { Branch, Environment } from '@vantor/contract';
import {
  Button,
  cx,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  RelativeTime,
} from '../../../../kit';
import { FactList } from '../fact-list';
import { BranchNameSelect } from './branch-name-select';
import { compareVerdict } from './compare-verdict';

export interface CompareDialogProps {
  branches: readonly Branch[];
  defaultBranch: string;
  /** The compare side it opens with; the default branch when none. */
  compare: string | null;
  environmentOf: (branch: Branch) => Environment | undefined;
  onOpenPullRequest: () => void;
  onClose: () => void;
}

function SideCard({
  title,
  branch,
  defaultBranch,
  environment,
}: {
  title: string;
  branch: Branch | undefined;
  defaultBranch: string;
  environment: Environment | undefined;
}) {
  return (
    <section
      aria-label={title}
      className="flex min-w-0 flex-1 flex-col gap-1 rounded-md border border-line p-3"
    >
      <h4 className="text-xs font-semibold tracking-wide text-fg-3 uppercase">{title}</h4>
      {branch ? (
        <>
          <p className="truncate font-mono text-base text-fg">{branch.name}</p>
          <FactList
            items={[
              { label: 'Head', value: shortSha(branch.head_sha), mono: true },
              {
                label: 'Last commit',
                value: <RelativeTime value={branch.last_commit_at} fallback="never" />,
              },
              {
                label: `vs ${defaultBranch}`,
                value: `${branch.ahead} ahead · ${branch.behind} behind`,
              },
              { label: 'Environment', value: environment?.name ?? 'none' },
            ]}
          />
        </>
      ) : (
        <p className="text-sm text-fg-3">Pick a branch to compare.</p>
      )}
    </section>
  );
}

function CompareBody({
  branches,
  defaultBranch,
  compare: initialCompare,
  environmentOf,
  onOpenPullRequest,
  onClose,
}: CompareDialogProps) {
  const names = branches.map((branch) => branch.name);
  const [baseName, setBaseName] = useState(defaultBranch);
  const [compareName, setCompareName] = useState(initialCompare ?? defaultBranch);
  const base = branches.find((branch) => branch.name === baseName);
  const compare = branches.find((branch) => branch.name === compareName);
  const verdict = base && compare ? compareVerdict(base, compare, defaultBranch) : null;
  const canOpen = Boolean(base && compare) && baseName !== compareName;
  return (
    <>
      <DialogHeader>
        <DialogTitle>Compare branches</DialogTitle>
        <DialogDescription>
          Divergence is reported against {defaultBranch}, the repository&apos;s default branch.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="flex items-end gap-2">
          <BranchNameSelect
            id="compare-base"
            label="Base"
            value={baseName}
            names={names}
            defaultBranch={defaultBranch}
            onChange={setBaseName}
          />
          <ArrowRight aria-hidden className="mb-2 size-4 shrink-0 text-fg-3" />
          <BranchNameSelect
            id="compare-compare"
            label="Compare"
            value={compareName}
            names={names}
            defaultBranch={defaultBranch}
            onChange={setCompareName}
          />
        </div>
        <div className="flex gap-3">
          <SideCard
            title="Base"
            branch={base}
            defaultBranch={defaultBranch}
            environment={base && environmentOf(base)}
          />
          <SideCard
            title="Compare"
            branch={compare}
            defaultBranch={defaultBranch}
            environment={compare && environmentOf(compare)}
          />
        </div>
        {verdict && (
          <p
            role="status"
            className={cx(
              'rounded-md p-3 text-sm',
              verdict.accent
                ? 'border border-accent/40 bg-accent-subtle text-fg'
                : 'border border-line text-fg-2',
            )}
          >
            {verdict.text}
          </p>
        )}
      </DialogBody>
      <DialogFooter>
        <Button onClick={onClose}>Close</Button>
        <Button
          variant="primary"
          disabled={!canOpen}
          onClick={() => {
            onClose();
            onOpenPullRequest();
          }}
        >
          Open pull request
        </Button>
      </DialogFooter>
    </>
  );
}

/** Sets two branches side by side and says which carries what. */
export function CompareDialog({ open, ...props }: CompareDialogProps & { open: boolean }) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && props.onClose()}>
      <DialogContent size="md">{open && <CompareBody {...props} />}</DialogContent>
    </Dialog>
  );
}
