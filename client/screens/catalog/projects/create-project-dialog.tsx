import { AlertCircle } from 'lucide-react';
import { useId, useState } from 'react';
import { useNavigate } from 'react-router';
import { errorMessage } from '../../../core/hooks';
import { useCreateProject } from '../../../core/projects';
import { routes } from '../../../core/routes';
import { useWorkspaceStore } from '../../../core/workspace';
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
  Input,
  Label,
  Textarea,
} from '../../../kit';
import {
  draftSlug,
  EMPTY_DRAFT,
  nameProblem,
  slugFieldText,
  slugProblem,
  slugWhileTyping,
} from './create-project-rules';

interface CreateProjectProps {
  takenSlugs: ReadonlySet<string>;
  onClose: () => void;
}

function CreateProjectForm({ takenSlugs, onClose }: CreateProjectProps) {
  const nameHint = useId();
  const slugHint = useId();
  const navigate = useNavigate();
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const selectProject = useWorkspaceStore((state) => state.selectProject);
  const create = useCreateProject();
  const [draft, setDraft] = useState(EMPTY_DRAFT);
  const slug = draftSlug(draft);
  const nameError = nameProblem(draft);
  const slugError = slugProblem(draft, takenSlugs);
  const blocked = nameError !== null || slugError !== null || organizationId === null;

  const submit = () => {
    if (blocked || create.isPending || organizationId === null) return;
    create.mutate(
      {
        organization_id: organizationId,
        name: draft.name.trim(),
        slug,
        description: draft.description.trim(),
      },
      {
        onSuccess: (project) => {
          selectProject(project.id);
          void navigate(routes.project(project.id));
          onClose();
        },
      },
    );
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
        <DialogTitle>New project</DialogTitle>
        <DialogDescription>
          A project groups repositories, environments and deployment targets.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="new-project-name" required>
            Name
          </Label>
          <Input
            id="new-project-name"
            autoFocus
            autoComplete="off"
            placeholder="ORBISCO"
            value={draft.name}
            invalid={nameError !== null}
            aria-describedby={nameHint}
            onChange={(event) => setDraft({ ...draft, name: event.target.value })}
          />
          <p id={nameHint} className={cx('text-sm', nameError ? 'text-danger' : 'text-fg-3')}>
            {nameError ?? 'Shown in the sidebar, breadcrumbs and every project picker.'}
          </p>
        </div>
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="new-project-slug" required>
            Slug
          </Label>
          <Input
            id="new-project-slug"
            autoComplete="off"
            spellCheck={false}
            className="font-mono"
            placeholder="orbisco"
            value={slugFieldText(draft)}
            invalid={slugError !== null}
            aria-describedby={slugHint}
            onChange={(event) =>
              setDraft({ ...draft, typedSlug: slugWhileTyping(event.target.value) })
            }
          />
          <p id={slugHint} className={cx('text-sm', slugError ? 'text-danger' : 'text-fg-3')}>
            {slugError ?? 'Lowercase, dashes only. Used in URLs and webhook payloads.'}
          </p>
        </div>
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="new-project-description">Description</Label>
          <Textarea
            id="new-project-description"
            rows={3}
            placeholder="What this project is for, in one or two lines."
            value={draft.description}
            onChange={(event) => setDraft({ ...draft, description: event.target.value })}
          />
        </div>
        {create.error && (
          <p role="alert" className="flex items-start gap-2 text-sm text-danger">
            <AlertCircle className="mt-0.5 size-4 shrink-0" aria-hidden="true" />
            {errorMessage(create.error, 'The project could not be created.')}
          </p>
        )}
      </DialogBody>
      <DialogFooter>
        <Button onClick={onClose}>Cancel</Button>
        <Button type="submit" variant="primary" disabled={blocked} loading={create.isPending}>
          Create project
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Its fields start afresh every time it opens. */
export function CreateProjectDialog({ open, ...props }: CreateProjectProps & { open: boolean }) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && props.onClose()}>
      <DialogContent size="md">{open && <CreateProjectForm {...props} />}</DialogContent>
    </Dialog>
  );
}
