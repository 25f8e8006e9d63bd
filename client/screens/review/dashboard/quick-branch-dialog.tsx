import { GitBranch } from 'lucide-react';
import { useId, useState } from 'react';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  Input,
  Label,
} from '../../../kit';
import { useQuickBranch } from './api/use-dashboard-mutations';
import { BranchSelect } from './branch-select';
import { PanelError } from './dashboard-section';
import { branchNameProblem, initialBranchSource } from './quick-dialog-rules';

interface BranchDialogProps {
  repositoryId: string;
  branchNames: readonly string[];
  workspaceBranch: string | null;
  defaultBranch: string | null;
  onClose: () => void;
}

function BranchForm({
  repositoryId,
  branchNames,
  workspaceBranch,
  defaultBranch,
  onClose,
}: BranchDialogProps) {
  const hintId = useId();
  const [name, setName] = useState('');
  const [from, setFrom] = useState(() =>
    initialBranchSource(workspaceBranch, defaultBranch, branchNames),
  );
  const create = useQuickBranch(repositoryId, onClose);
  const trimmed = name.trim();
  const problem = branchNameProblem(name, branchNames);
  const ready = trimmed !== '' && problem === null;
  const submit = () => {
    if (ready && !create.isPending) create.mutate({ name: trimmed, from });
  };
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <DialogHeader>
        <DialogTitle>New branch</DialogTitle>
        <DialogDescription>Branch from any ref in this repository.</DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="quick-branch-name" required>
            Branch name
          </Label>
          <Input
            id="quick-branch-name"
            autoFocus
            required
            leftIcon={<GitBranch />}
            placeholder="feature/checkout"
            autoComplete="off"
            spellCheck={false}
            value={name}
            invalid={problem !== null}
            aria-describedby={hintId}
            onChange={(event) => setName(event.target.value)}
          />
          <p id={hintId} className={problem ? 'text-sm text-danger' : 'text-sm text-fg-3'}>
            {problem ?? 'Use a prefix such as feature/, fix/ or release/.'}
          </p>
        </div>
        <BranchSelect
          id="quick-branch-from"
          label="Created from"
          value={from}
          names={branchNames.includes(from) ? branchNames : [from, ...branchNames]}
          onChange={setFrom}
        />
        {create.error && (
          <PanelError
            title="The branch could not be created"
            error={create.error}
            onRetry={submit}
            retrying={create.isPending}
          />
        )}
      </DialogBody>
      <DialogFooter>
        <Button onClick={onClose}>Cancel</Button>
        <Button type="submit" variant="primary" disabled={!ready} loading={create.isPending}>
          Create branch
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Creates a branch without leaving the dashboard; its fields start afresh each time. */
export function QuickBranchDialog({ open, ...props }: BranchDialogProps & { open: boolean }) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && props.onClose()}>
      <DialogContent>{open && <BranchForm {...props} />}</DialogContent>
    </Dialog>
  );
}
