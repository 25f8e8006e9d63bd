import { Info } from 'lucide-react';
import { useId, useState } from 'react';
import { validateBranchName } from '../../../../core/records';
import { useToast } from '../../../../core/toast';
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
  SectionError,
  Input,
  Label,
} from '../../../../kit';
import { useRenameBranch } from '../api/use-branch-mutations';

export interface RenameBranchDialogProps {
  repositoryId: string;
  /** The branch to rename. */
  name: string | null;
  names: readonly string[];
  onClose: () => void;
}

/** The message for a new name: unchanged first, then git's rules against the other names. */
export function renameProblem(
  current: string,
  next: string,
  names: readonly string[],
): string | null {
  if (next.trim() === current) return 'Pick a name different from the current one.';
  return validateBranchName(
    next,
    names.filter((name) => name !== current),
  );
}

function RenameForm({ repositoryId, name, names, onClose }: RenameBranchDialogProps) {
  const current = name ?? '';
  const hintId = useId();
  const { toast } = useToast();
  const [next, setNext] = useState(current);
  const [touched, setTouched] = useState(false);
  const rename = useRenameBranch(repositoryId);
  const problem = renameProblem(current, next, names);
  const showProblem = touched && problem !== null;

  const submit = () => {
    setTouched(true);
    if (problem !== null || rename.isPending || !name) return;
    const to = next.trim();
    rename.mutate(
      { from: name, to },
      {
        onSuccess: () => {
          toast({
            title: `Renamed to ${to}`,
            description: `${name} was deleted after the new ref was created`,
            tone: 'success',
          });
          onClose();
        },
      },
    );
  };

  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <DialogHeader>
        <DialogTitle>Rename branch</DialogTitle>
        <DialogDescription>{name ? `Currently ${name}` : 'No branch selected'}</DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="rename-branch-name" required>
            New name
          </Label>
          <Input
            id="rename-branch-name"
            autoFocus
            className="font-mono"
            autoComplete="off"
            spellCheck={false}
            value={next}
            invalid={showProblem}
            aria-describedby={hintId}
            onBlur={() => setTouched(true)}
            onChange={(event) => setNext(event.target.value)}
          />
          <p id={hintId} className={cx('text-sm', showProblem ? 'text-danger' : 'text-fg-3')}>
            {showProblem ? problem : 'The new branch points at the same commit.'}
          </p>
        </div>
        <div className="flex gap-2 rounded-md border border-info/40 bg-info-subtle p-3 text-sm text-fg-2">
          <Info aria-hidden className="mt-0.5 size-3.5 shrink-0 text-info" />
          <p>
            A rename is a create followed by a delete. Anyone tracking {current} keeps a stale local
            ref until they fetch with pruning, and open pull requests that use it as a source must
            be re-pointed.
          </p>
        </div>
        {rename.isError && (
          <SectionError compact title="Could not rename the branch" error={rename.error} />
        )}
      </DialogBody>
      <DialogFooter>
        <Button disabled={rename.isPending} onClick={onClose}>
          Cancel
        </Button>
        <Button type="submit" variant="primary" loading={rename.isPending}>
          Rename branch
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Renames a branch on the platform by creating the new name and deleting the old. */
export function RenameBranchDialog({
  open,
  ...props
}: RenameBranchDialogProps & { open: boolean }) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && props.onClose()}>
      <DialogContent size="sm">{open && <RenameForm {...props} />}</DialogContent>
    </Dialog>
  );
}
