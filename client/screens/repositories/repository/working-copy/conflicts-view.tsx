import { GitMerge, TriangleAlert } from 'lucide-react';
import { useState } from 'react';
import { openExternal } from '../../../../core/bridge';
import { countLabel, pathBasename, pathDirname } from '../../../../core/format';
import {
  ConflictKind,
  GitOperation,
  gitErrorMessage,
  joinPath,
  useGitResolveConflict,
  useGitStage,
  type ConflictSide,
  type GitConflict,
  type GitStatus,
} from '../../../../core/git';
import { useToast } from '../../../../core/toast';
import { Button, EmptyState, Pill } from '../../../../kit';

type Busy = ConflictSide | 'mark';

/** The conflicted files of an operation, each with the ways to settle it. */
export function ConflictsView({ path, status }: { path: string; status: GitStatus }) {
  const { toast } = useToast();
  const resolve = useGitResolveConflict(path);
  const stage = useGitStage(path);
  const [busy, setBusy] = useState<ReadonlyMap<string, Busy>>(() => new Map());
  const mark = (file: string, what: Busy | null) =>
    setBusy((previous) => {
      const next = new Map(previous);
      if (what) next.set(file, what);
      else next.delete(file);
      return next;
    });

  if (status.conflicted.length === 0) {
    return (
      <EmptyState
        icon={<GitMerge />}
        title="No conflicts"
        description="Nothing in this working copy needs a decision right now."
      />
    );
  }
  const open = status.conflicted.filter((conflict) => !conflict.resolved).length;

  const takeSide = (file: string, side: ConflictSide) => {
    mark(file, side);
    resolve.mutate(
      { file, side },
      {
        onSuccess: () =>
          toast({
            title: side === 'ours' ? 'Kept our version' : 'Kept their version',
            description: file,
          }),
        onError: (error) =>
          toast({
            title: 'Could not resolve',
            description: gitErrorMessage(error),
            tone: 'danger',
          }),
        onSettled: () => mark(file, null),
      },
    );
  };
  const markResolved = (file: string) => {
    mark(file, 'mark');
    stage.mutate([file], {
      onSuccess: () => toast({ title: 'Marked resolved', description: file }),
      onError: (error) =>
        toast({
          title: 'Could not mark resolved',
          description: gitErrorMessage(error),
          tone: 'danger',
        }),
      onSettled: () => mark(file, null),
    });
  };

  return (
    <div className="flex flex-col gap-3 p-3.5">
      <p
        role="status"
        className="flex items-center gap-2 rounded-md border border-warning/30 bg-warning-subtle px-3 py-2 text-sm text-fg-2"
      >
        <TriangleAlert aria-hidden className="size-3.5 shrink-0 text-warning" />
        {`${GitOperation.label(status.operation)} — `}
        {open === 0
          ? 'every conflict is resolved; commit to finish.'
          : `${countLabel(open, 'file')} still need a decision.`}
      </p>
      <ul aria-label="Conflicted files" className="flex flex-col divide-y divide-line-subtle">
        {status.conflicted.map((conflict) => (
          <ConflictLine
            key={conflict.path}
            conflict={conflict}
            busy={busy.get(conflict.path) ?? null}
            onSide={(side) => takeSide(conflict.path, side)}
            onOpen={() =>
              void openExternal(`file://${joinPath(status.repository_path, conflict.path)}`)
            }
            onMarkResolved={() => markResolved(conflict.path)}
          />
        ))}
      </ul>
    </div>
  );
}

function ConflictLine({
  conflict,
  busy,
  onSide,
  onOpen,
  onMarkResolved,
}: {
  conflict: GitConflict;
  busy: Busy | null;
  onSide: (side: ConflictSide) => void;
  onOpen: () => void;
  onMarkResolved: () => void;
}) {
  const blocked = conflict.resolved || busy !== null;
  const where = pathDirname(conflict.path) || '.';
  return (
    <li className="flex items-center gap-3 py-2">
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <div className="flex items-center gap-2">
          <span className="truncate font-medium text-fg">{pathBasename(conflict.path)}</span>
          {conflict.resolved ? (
            <Pill size="xs" tone="success">
              resolved
            </Pill>
          ) : (
            <Pill size="xs" tone="danger">
              {ConflictKind.label(conflict.kind)}
            </Pill>
          )}
        </div>
        <span className="truncate text-xs text-fg-3">
          {where}
          {conflict.markers > 0 && ` · ${countLabel(conflict.markers, 'conflict region')}`}
        </span>
      </div>
      <Button size="sm" disabled={blocked} loading={busy === 'ours'} onClick={() => onSide('ours')}>
        Use ours
      </Button>
      <Button
        size="sm"
        disabled={blocked}
        loading={busy === 'theirs'}
        onClick={() => onSide('theirs')}
      >
        Use theirs
      </Button>
      <Button size="sm" variant="ghost" onClick={onOpen}>
        Open in editor
      </Button>
      <Button size="sm" disabled={blocked} loading={busy === 'mark'} onClick={onMarkResolved}>
        Mark resolved
      </Button>
    </li>
  );
}
