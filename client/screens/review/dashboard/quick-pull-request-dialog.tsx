import { TriangleAlert } from 'lucide-react';
import { useState } from 'react';
import {
  Button,
  CheckboxField,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  Input,
  Label,
  Textarea,
} from '../../../kit';
import { useQuickPullRequest } from './api/use-dashboard-mutations';
import { BranchSelect } from './branch-select';
import { PanelError } from './dashboard-section';
import { initialPullRequestBranches } from './quick-dialog-rules';

interface PullRequestDialogProps {
  repositoryId: string;
  branchNames: readonly string[];
  workspaceBranch: string | null;
  defaultBranch: string | null;
  onClose: () => void;
}

function PullRequestForm({
  repositoryId,
  branchNames,
  workspaceBranch,
  defaultBranch,
  onClose,
}: PullRequestDialogProps) {
  const [initial] = useState(() =>
    initialPullRequestBranches(workspaceBranch, defaultBranch, branchNames),
  );
  const [source, setSource] = useState(initial.source);
  const [target, setTarget] = useState(initial.target);
  const [title, setTitle] = useState('');
  const [description, setDescription] = useState('');
  const [draft, setDraft] = useState(false);
  const create = useQuickPullRequest(repositoryId, onClose);
  const same = source !== '' && source === target;
  const ready = title.trim() !== '' && source !== '' && !same;
  const submit = () => {
    if (!ready || create.isPending) return;
    create.mutate({
      source_branch: source,
      target_branch: target,
      title: title.trim(),
      description: description.trim(),
      draft,
    });
  };
  const withCurrent = (value: string) =>
    value === '' || branchNames.includes(value) ? branchNames : [value, ...branchNames];
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <DialogHeader>
        <DialogTitle>New pull request</DialogTitle>
        <DialogDescription>Open a pull request from a branch in this repository.</DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="grid grid-cols-2 gap-3">
          <BranchSelect
            id="quick-pr-source"
            label="Source branch"
            value={source}
            names={withCurrent(source)}
            onChange={setSource}
          />
          <BranchSelect
            id="quick-pr-target"
            label="Target branch"
            value={target}
            names={withCurrent(target)}
            onChange={setTarget}
          />
        </div>
        {same && (
          <p className="flex items-center gap-2 text-sm text-warning">
            <TriangleAlert aria-hidden className="size-3.5" />
            Source and target must differ — pick another branch to merge into.
          </p>
        )}
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="quick-pr-title" required>
            Title
          </Label>
          <Input
            id="quick-pr-title"
            autoFocus
            required
            placeholder="Implement payment gateway"
            value={title}
            onChange={(event) => setTitle(event.target.value)}
          />
        </div>
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="quick-pr-description">Description</Label>
          <Textarea
            id="quick-pr-description"
            rows={4}
            aria-describedby="quick-pr-description-hint"
            placeholder="What changed, and what a reviewer should look at first."
            value={description}
            onChange={(event) => setDescription(event.target.value)}
          />
          <p id="quick-pr-description-hint" className="text-sm text-fg-3">
            Markdown is supported.
          </p>
        </div>
        <CheckboxField
          label="Open as a draft"
          description="Draft pull requests cannot be merged and do not request reviews."
          checked={draft}
          onCheckedChange={(value) => setDraft(value === true)}
        />
        {create.error && (
          <PanelError
            title="The pull request could not be created"
            error={create.error}
            onRetry={submit}
            retrying={create.isPending}
          />
        )}
      </DialogBody>
      <DialogFooter>
        <Button onClick={onClose}>Cancel</Button>
        <Button type="submit" variant="primary" disabled={!ready} loading={create.isPending}>
          Create pull request
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Opens a pull request without leaving the dashboard; its fields start afresh each time. */
export function QuickPullRequestDialog({
  open,
  ...props
}: PullRequestDialogProps & { open: boolean }) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && props.onClose()}>
      <DialogContent size="lg">{open && <PullRequestForm {...props} />}</DialogContent>
    </Dialog>
  );
}
