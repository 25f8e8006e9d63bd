import { Save, Trash2, TriangleAlert } from 'lucide-react';
import { useId, useState } from 'react';
import { countLabel } from '../../../core/format';
import { errorMessage } from '../../../core/hooks';
import { useUpdateProject } from '../../../core/projects';
import type { Project } from '@vantor/contract';
import { useToast } from '../../../core/toast';
import {
  Button,
  cx,
  Input,
  Label,
  Panel,
  ReasonTooltip,
  SectionCard,
  Textarea,
} from '../../../kit';
import { slugWhileTyping } from '../projects/create-project-rules';
import { DeleteProjectDialog } from './delete-project-dialog';
import {
  editOf,
  fieldsDiffer,
  fieldsOf,
  nameError,
  slugError,
  type ProjectFields,
} from './settings-rules';
import type { ProjectContext } from './use-project-context';

function Hint({ id, error, children }: { id: string; error: string | null; children: string }) {
  return (
    <p id={id} className={cx('text-sm', error ? 'text-danger' : 'text-fg-3')}>
      {error ?? children}
    </p>
  );
}

/** Keyed by the project, so that its fields start from the project shown. */
function ProjectDetailsForm({ project, context }: { project: Project; context: ProjectContext }) {
  const ids = { name: useId(), nameHint: useId(), slug: useId(), slugHint: useId() };
  const description = useId();
  const [fields, setFields] = useState<ProjectFields>(() => fieldsOf(project));
  const [saveError, setSaveError] = useState<string | null>(null);
  const update = useUpdateProject();
  const { toast } = useToast();
  const nameProblem = nameError(fields);
  const slugProblem = slugError(fields, context.otherSlugs);
  const differs = fieldsDiffer(fields, project);
  const locked = !context.canManage;
  const blocked = locked || !differs || nameProblem !== null || slugProblem !== null;

  const save = () => {
    if (blocked || update.isPending) return;
    update.mutate(
      { project, edit: editOf(fields) },
      {
        onSuccess: (result) => {
          setSaveError(null);
          setFields(fieldsOf(result.project));
          toast({
            tone: 'success',
            title: 'Project updated',
            description: result.local
              ? 'Saved on this machine — the API does not expose a project update endpoint yet.'
              : undefined,
          });
        },
        onError: (error) => setSaveError(errorMessage(error, 'The project could not be saved.')),
      },
    );
  };

  const status = saveError ?? (differs ? 'Unsaved changes' : 'Everything is saved');
  return (
    <form
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        save();
      }}
    >
      <SectionCard
        title="Project details"
        footer={
          <div className="flex items-center gap-3">
            <p
              role={saveError ? 'alert' : 'status'}
              className={cx('text-sm', saveError ? 'text-danger' : 'text-fg-3')}
            >
              {status}
            </p>
            <span className="ml-auto">
              <ReasonTooltip reason={context.lockReason}>
                <Button
                  type="submit"
                  variant="primary"
                  leftIcon={<Save className="size-3.5" />}
                  loading={update.isPending}
                  disabled={blocked}
                >
                  Save changes
                </Button>
              </ReasonTooltip>
            </span>
          </div>
        }
      >
        <div className="flex flex-col gap-4">
          <div className="flex flex-col gap-1.5">
            <Label htmlFor={ids.name}>Name</Label>
            <Input
              id={ids.name}
              autoComplete="off"
              disabled={locked}
              value={fields.name}
              invalid={nameProblem !== null}
              aria-describedby={ids.nameHint}
              onChange={(event) => setFields({ ...fields, name: event.target.value })}
            />
            <Hint id={ids.nameHint} error={nameProblem}>
              Shown in the sidebar, breadcrumbs and every project picker.
            </Hint>
          </div>
          <div className="flex flex-col gap-1.5">
            <Label htmlFor={ids.slug}>Slug</Label>
            <Input
              id={ids.slug}
              autoComplete="off"
              spellCheck={false}
              className="font-mono"
              disabled={locked}
              value={fields.slug}
              invalid={slugProblem !== null}
              aria-describedby={ids.slugHint}
              onChange={(event) =>
                setFields({ ...fields, slug: slugWhileTyping(event.target.value) })
              }
            />
            <Hint id={ids.slugHint} error={slugProblem}>
              Lowercase, dashes only. Changing it changes every project URL.
            </Hint>
          </div>
          <div className="flex flex-col gap-1.5">
            <Label htmlFor={description}>Description</Label>
            <Textarea
              id={description}
              rows={3}
              disabled={locked}
              placeholder="What this project is for, in one or two lines."
              value={fields.description}
              onChange={(event) => setFields({ ...fields, description: event.target.value })}
            />
          </div>
        </div>
      </SectionCard>
    </form>
  );
}

export function SettingsTab({ project, context }: { project: Project; context: ProjectContext }) {
  const [deleting, setDeleting] = useState(false);
  const repositories = countLabel(
    context.repositories.data?.length ?? 0,
    'repository',
    'repositories',
  );
  const environments = countLabel(context.environments.data?.length ?? 0, 'environment');
  return (
    <div className="flex max-w-[720px] flex-col gap-4">
      <ProjectDetailsForm key={project.id} project={project} context={context} />
      <Panel className="border-danger/30">
        <h2 className="flex items-center gap-2 border-b border-line-subtle px-4 py-3 text-base font-semibold text-danger [&_svg]:size-4">
          <TriangleAlert aria-hidden />
          Danger zone
        </h2>
        <div className="flex items-center gap-4 px-4 py-3">
          <div className="min-w-0 flex-1">
            <p className="text-base font-medium text-fg">Delete this project</p>
            <p className="text-sm text-fg-3">
              Removes {repositories} and {environments} from Vantor Tarnhold. Git history on the
              provider is untouched.
            </p>
          </div>
          <ReasonTooltip reason={context.lockReason}>
            <Button
              variant="danger"
              leftIcon={<Trash2 className="size-3.5" />}
              disabled={!context.canManage}
              onClick={() => setDeleting(true)}
            >
              Delete project
            </Button>
          </ReasonTooltip>
        </div>
      </Panel>
      <DeleteProjectDialog
        project={project}
        repositories={repositories}
        environments={environments}
        open={deleting}
        onClose={() => setDeleting(false)}
      />
    </div>
  );
}
