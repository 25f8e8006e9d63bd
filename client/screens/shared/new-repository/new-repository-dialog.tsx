import { useState } from 'react';
import { useNavigate } from 'react-router';
import { routes } from '../../../core/routes';
import { useToast } from '../../../core/toast';
import { useWorkspaceStore, visitRepository } from '../../../core/workspace';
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
  SectionError,
  SwitchField,
} from '../../../kit';
import { useRegisterRepository } from './api/use-register-repository';
import { isValidNewRepositoryUrl, isValidRepositoryName } from './new-repository-rules';

export interface NewRepositoryDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

/** Adds a repository to the current project, empty or from a clone address. */
export function NewRepositoryDialog({ open, onOpenChange }: NewRepositoryDialogProps) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      {open && <NewRepositoryForm onClose={() => onOpenChange(false)} />}
    </Dialog>
  );
}

function NewRepositoryForm({ onClose }: { onClose: () => void }) {
  const projectId = useWorkspaceStore((state) => state.projectId);
  const navigate = useNavigate();
  const { toast } = useToast();
  const register = useRegisterRepository();
  const [name, setName] = useState('');
  const [url, setUrl] = useState('');
  const [isPrivate, setPrivate] = useState(true);

  const nameValid = isValidRepositoryName(name);
  const urlValid = isValidNewRepositoryUrl(url);
  const canSubmit = nameValid && urlValid && projectId !== null && !register.isPending;

  const submit = () => {
    if (!canSubmit) return;
    register.mutate(
      { project_id: projectId, name: name.trim(), clone_url: url.trim(), private: isPrivate },
      {
        onSuccess: (repository) => {
          visitRepository(repository);
          onClose();
          toast({ title: 'Repository added', description: repository.full_name, tone: 'success' });
          void navigate(routes.repository(repository.id));
        },
      },
    );
  };

  return (
    <DialogContent size="sm">
      <DialogHeader>
        <DialogTitle>New repository</DialogTitle>
        <DialogDescription>Register a repository with the current project.</DialogDescription>
      </DialogHeader>
      <form
        noValidate
        className="contents"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <DialogBody className="flex flex-col gap-4">
          {projectId === null && (
            <div
              role="status"
              className="rounded-md border border-warning/40 bg-warning-subtle px-3 py-2"
            >
              <p className="text-sm font-medium text-fg">No project selected</p>
              <p className="text-sm text-fg-3">
                Pick a project in the sidebar before adding a repository.
              </p>
            </div>
          )}
          <div className="flex flex-col gap-1.5">
            <Label htmlFor="new-repo-name" required>
              Name
            </Label>
            <Input
              id="new-repo-name"
              autoFocus
              spellCheck={false}
              autoComplete="off"
              placeholder="payment-service"
              value={name}
              invalid={name !== '' && !nameValid}
              aria-describedby="new-repo-name-hint"
              onChange={(event) => setName(event.target.value)}
            />
            <p id="new-repo-name-hint" className="text-sm text-fg-muted">
              Letters, digits, dot, dash and underscore.
            </p>
          </div>
          <div className="flex flex-col gap-1.5">
            <Label htmlFor="new-repo-url">Clone URL</Label>
            <Input
              id="new-repo-url"
              className="font-mono"
              spellCheck={false}
              autoComplete="off"
              placeholder="https://github.com/brindlecove-org/payment-service.git"
              value={url}
              invalid={!urlValid}
              aria-describedby="new-repo-url-hint"
              onChange={(event) => setUrl(event.target.value)}
            />
            <p id="new-repo-url-hint" className="text-sm text-fg-muted">
              Optional — leave empty to create it empty.
            </p>
          </div>
          <SwitchField
            label="Private repository"
            description="Only organization members can see it."
            checked={isPrivate}
            onCheckedChange={setPrivate}
          />
          {register.isError && (
            <SectionError
              compact
              title="Could not create the repository"
              error={register.error}
              onRetry={submit}
            />
          )}
        </DialogBody>
        <DialogFooter>
          <Button onClick={onClose}>Cancel</Button>
          <Button
            type="submit"
            variant="primary"
            disabled={!canSubmit}
            loading={register.isPending}
          >
            Create repository
          </Button>
        </DialogFooter>
      </form>
    </DialogContent>
  );
}
