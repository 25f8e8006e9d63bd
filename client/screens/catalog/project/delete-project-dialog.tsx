import { Trash2 } from 'lucide-react';
import { useId, useState } from 'react';
import { useNavigate } from 'react-router';
import { errorMessage } from '../../../core/hooks';
import { useDeleteProject, useRestoreProject } from '../../../core/projects';
import type { Project } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { useToast } from '../../../core/toast';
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
} from '../../../kit';

interface DeleteProjectProps {
  project: Project;
  /** Counted phrases, such as "3 repositories". */
  repositories: string;
  environments: string;
  onClose: () => void;
}

function DeleteProjectForm({ project, repositories, environments, onClose }: DeleteProjectProps) {
  const inputId = useId();
  const hintId = useId();
  const [typed, setTyped] = useState('');
  const remove = useDeleteProject();
  const restore = useRestoreProject();
  const navigate = useNavigate();
  const { toast } = useToast();
  const confirmed = typed.trim() === project.slug;

  const submit = () => {
    if (!confirmed || remove.isPending) return;
    remove.mutate(project, {
      onSuccess: (result) => {
        onClose();
        toast({
          tone: 'danger',
          title: `${project.name} deleted`,
          ...(result.local && {
            description:
              'Removed on this machine — the API does not expose a project delete endpoint yet.',
            action: { label: 'Undo', onClick: () => restore.mutate(project.id) },
          }),
        });
        void navigate(routes.projects());
      },
      onError: (error) =>
        toast({
          tone: 'danger',
          title: 'The project could not be deleted',
          description: errorMessage(error, 'The request failed.'),
        }),
    });
  };

  return (
    <form
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <DialogHeader>
        <DialogTitle>Delete {project.name}?</DialogTitle>
        <DialogDescription>
          This detaches {repositories}, {environments} and the project&apos;s deployment history. It
          cannot be undone from here.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-1.5">
        <label htmlFor={inputId} className="text-sm text-fg-2">
          Type <span className="font-mono text-fg">{project.slug}</span> to confirm
        </label>
        <Input
          id={inputId}
          autoFocus
          autoComplete="off"
          autoCorrect="off"
          autoCapitalize="off"
          spellCheck={false}
          className="font-mono"
          placeholder={project.slug}
          value={typed}
          aria-describedby={hintId}
          onChange={(event) => setTyped(event.target.value)}
        />
        <p id={hintId} className="text-sm text-fg-3">
          The slug must match exactly.
        </p>
      </DialogBody>
      <DialogFooter>
        <Button onClick={onClose}>Cancel</Button>
        <Button
          type="submit"
          variant="danger"
          leftIcon={<Trash2 className="size-3.5" />}
          loading={remove.isPending}
          disabled={!confirmed}
        >
          Delete project
        </Button>
      </DialogFooter>
    </form>
  );
}

/** The typed confirmation starts empty every time it opens. */
export function DeleteProjectDialog({ open, ...props }: DeleteProjectProps & { open: boolean }) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && props.onClose()}>
      <DialogContent size="sm">{open && <DeleteProjectForm {...props} />}</DialogContent>
    </Dialog>
  );
}
