import { GitBranch } from 'lucide-react';
import { useId, useState, type ReactElement } from 'react';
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
  SwitchField,
  Tooltip,
} from '../../../../kit';
import { useCreateBranch } from '../api/use-branch-mutations';
import { BranchNameSelect } from './branch-name-select';
import { useLocalBranchActions } from './use-local-branch-actions';

export interface NewBranchDialogProps {
  repositoryId: string;
  names: readonly string[];
  defaultBranch: string;
  /** The base the dialog starts at; the default branch when none is given. */
  base: string | null;
  localPath: string | null;
  localReason: string | null;
  onClose: () => void;
}

function NewBranchForm({
  repositoryId,
  names,
  defaultBranch,
  base,
  localPath,
  localReason,
  onClose,
}: NewBranchDialogProps) {
  const hintId = useId();
  const { toast } = useToast();
  const [name, setName] = useState('');
  const [from, setFrom] = useState(base ?? defaultBranch);
  const [touched, setTouched] = useState(false);
  const reachable = localReason === null;
  const [inWorkingCopy, setInWorkingCopy] = useState(reachable);
  const [checkoutAfter, setCheckoutAfter] = useState(true);
  const create = useCreateBranch(repositoryId);
  const local = useLocalBranchActions(localPath);
  const problem = validateBranchName(name, names);
  const [saving, setSaving] = useState(false);

  const submit = async () => {
    setTouched(true);
    if (problem !== null || saving) return;
    const trimmed = name.trim();
    setSaving(true);
    try {
      await create.mutateAsync({ name: trimmed, from });
    } catch {
      // The failure shows in the dialog from the mutation's state.
      setSaving(false);
      return;
    }
    if (reachable && inWorkingCopy) {
      await local.createBranch(trimmed, from, checkoutAfter);
    } else if (reachable && checkoutAfter) {
      await local.checkout(trimmed);
    }
    toast({ title: `Created ${trimmed}`, description: `Branched from ${from}`, tone: 'success' });
    onClose();
  };

  const showProblem = touched && problem !== null;
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        void submit();
      }}
    >
      <DialogHeader>
        <DialogTitle>New branch</DialogTitle>
        <DialogDescription>
          The branch is created at the tip of the base you pick.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="new-branch-name" required>
            Branch name
          </Label>
          <Input
            id="new-branch-name"
            autoFocus
            required
            className="font-mono"
            leftIcon={<GitBranch className="size-3.5" />}
            placeholder="feature/payment-retries"
            autoComplete="off"
            spellCheck={false}
            value={name}
            invalid={showProblem}
            aria-describedby={hintId}
            onBlur={() => setTouched(true)}
            onChange={(event) => setName(event.target.value)}
            onKeyDown={(event) => {
              // The form would not submit itself while its button is disabled, and Enter must
              // still show why the name is refused.
              if (event.key !== 'Enter') return;
              event.preventDefault();
              void submit();
            }}
          />
          <p id={hintId} className={cx('text-sm', showProblem ? 'text-danger' : 'text-fg-3')}>
            {showProblem
              ? problem
              : 'Use a family prefix — feature/, fix/, release/ or dev- — so the list stays grouped.'}
          </p>
        </div>
        <BranchNameSelect
          id="new-branch-base"
          label="Base branch"
          value={from}
          names={names}
          defaultBranch={defaultBranch}
          onChange={setFrom}
        />
        <div className="flex flex-col gap-3 rounded-md border border-line p-3">
          <LocalSwitch reason={localReason}>
            <SwitchField
              label="Create it in the working copy too"
              description={localReason ?? localPath}
              checked={reachable && inWorkingCopy}
              disabled={!reachable}
              onCheckedChange={setInWorkingCopy}
            />
          </LocalSwitch>
          <LocalSwitch reason={localReason}>
            <SwitchField
              label="Check it out afterwards"
              checked={reachable && checkoutAfter}
              disabled={!reachable}
              onCheckedChange={setCheckoutAfter}
            />
          </LocalSwitch>
        </div>
        {create.isError && (
          <SectionError compact title="Could not create the branch" error={create.error} />
        )}
      </DialogBody>
      <DialogFooter>
        <Button disabled={saving} onClick={onClose}>
          Cancel
        </Button>
        <Button type="submit" variant="primary" disabled={problem !== null} loading={saving}>
          Create branch
        </Button>
      </DialogFooter>
    </form>
  );
}

function LocalSwitch({ reason, children }: { reason: string | null; children: ReactElement }) {
  if (reason === null) return children;
  return (
    <Tooltip content={reason}>
      <div>{children}</div>
    </Tooltip>
  );
}

/** Creates a branch on the platform and, where a working copy is reachable, in it too. */
export function NewBranchDialog({ open, ...props }: NewBranchDialogProps & { open: boolean }) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && props.onClose()}>
      {/* Mounted only while open: every opening starts from a fresh form. */}
      <DialogContent size="sm">{open && <NewBranchForm {...props} />}</DialogContent>
    </Dialog>
  );
}
