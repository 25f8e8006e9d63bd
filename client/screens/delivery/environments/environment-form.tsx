import { Globe, TriangleAlert } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { errorMessage } from '../../../core/hooks';
import type { DeploymentTarget, Environment, Uuid } from '@vantor/contract';
import { useToast } from '../../../core/toast';
import { EnvironmentKind } from '../../../core/vocabulary';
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
  SwitchField,
} from '../../../kit';
import { useCreateEnvironment, useUpdateEnvironment } from './api/use-environment-mutations';
import {
  editedEnvironmentValues,
  effectiveSlug,
  effectiveUrl,
  environmentChanges,
  environmentFormErrors,
  hasEnvironmentError,
  newEnvironmentBody,
  newEnvironmentValues,
  NO_TARGET,
  parseHostname,
  PREVIEW_DOMAIN,
  type EnvironmentFormValues,
} from './environment-form-model';
import { FormAlert, FormField, LabelledSelect } from './form-parts';
import { targetKindLabel } from './targets/target-fields';

export type EnvironmentFormMode =
  { readonly kind: 'create' } | { readonly kind: 'edit'; readonly environment: Environment };

const KIND_OPTIONS = EnvironmentKind.values.map((value) => ({
  value,
  label: EnvironmentKind.label(value),
}));

interface FormProps {
  projectId: Uuid;
  environments: readonly Environment[];
  targets: readonly DeploymentTarget[];
  /** Names of the chosen repository's branches; null while they are unknown. */
  branches: readonly string[] | null;
  onClose: () => void;
}

function RouteLine({ url, error }: { url: string; error: string | null }) {
  if (url.trim() === '') {
    return (
      <p className="text-xs text-fg-muted">
        Leave empty to create the environment without a public route.
      </p>
    );
  }
  if (error) {
    return (
      <p className="flex items-center gap-1 text-xs text-danger">
        <TriangleAlert aria-hidden className="size-3" />
        {error}
      </p>
    );
  }
  return (
    <p className="text-xs text-fg-3">
      Routes as <span className="font-mono text-fg-2">{parseHostname(url).url}</span>
    </p>
  );
}

function EnvironmentFormBody({
  mode,
  projectId,
  environments,
  targets,
  branches,
  onClose,
}: FormProps & { mode: EnvironmentFormMode }) {
  const edited = mode.kind === 'edit' ? mode.environment : null;
  const [values, setValues] = useState<EnvironmentFormValues>(() =>
    edited ? editedEnvironmentValues(edited) : newEnvironmentValues(branches?.[0] ?? null),
  );
  const [failure, setFailure] = useState<string | null>(null);
  const create = useCreateEnvironment();
  const update = useUpdateEnvironment();
  const { toast } = useToast();
  const pending = create.isPending || update.isPending;

  const takenSlugs = environments
    .filter((environment) => environment.id !== edited?.id)
    .map((environment) => environment.slug);
  const errors = environmentFormErrors(values, edited !== null, takenSlugs);
  const blocked = hasEnvironmentError(errors);
  const slug = effectiveSlug(values);
  const url = effectiveUrl(values);
  const set = (change: Partial<EnvironmentFormValues>) =>
    setValues((current) => ({ ...current, ...change }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (blocked || pending) return;
    setFailure(null);
    try {
      if (edited) {
        const saved = await update.mutateAsync({
          id: edited.id,
          changes: environmentChanges(values),
        });
        toast({ title: `${saved.name} updated`, tone: 'success' });
      } else {
        const saved = await create.mutateAsync(newEnvironmentBody(projectId, values));
        toast({
          title: `${saved.name} created`,
          description: `${saved.branch} → ${saved.url || 'no public URL'}`,
          tone: 'success',
        });
      }
      onClose();
    } catch (error) {
      setFailure(errorMessage(error, 'The environment could not be saved.'));
    }
  };

  const branchOptions =
    branches && branches.length > 0
      ? [...(branches.includes(values.branch) ? [] : [values.branch]), ...branches].map((name) => ({
          value: name,
          label: <span className="font-mono">{name}</span>,
        }))
      : null;

  return (
    <form
      onSubmit={(event) => void submit(event)}
      className="flex min-h-0 flex-1 flex-col"
      noValidate
    >
      <DialogHeader>
        <DialogTitle>{edited ? `${edited.name} settings` : 'New environment'}</DialogTitle>
        <DialogDescription>
          Bind a branch to a deployment target and a public hostname. The edge proxy registers the
          route as soon as the first deployment goes live.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="grid grid-cols-2 gap-3">
          <FormField id="environment-name" label="Name" error={errors.name}>
            <Input
              id="environment-name"
              autoFocus
              placeholder="Development #3"
              value={values.name}
              invalid={errors.name !== null}
              onChange={(event) => set({ name: event.target.value })}
            />
          </FormField>
          <FormField
            id="environment-slug"
            label="Slug"
            error={errors.slug}
            hint={
              edited
                ? 'Immutable — the proxy route is keyed on it.'
                : 'Derived from the name; edit if you need a different subdomain label.'
            }
          >
            <Input
              id="environment-slug"
              className="font-mono"
              placeholder="development-3"
              spellCheck={false}
              autoComplete="off"
              value={slug}
              readOnly={edited !== null}
              disabled={edited !== null}
              invalid={errors.slug !== null}
              onChange={(event) => set({ slug: event.target.value, slugTouched: true })}
            />
          </FormField>
        </div>
        <div className="grid grid-cols-2 gap-3">
          <FormField id="environment-kind" label="Kind">
            <LabelledSelect
              id="environment-kind"
              label="Environment kind"
              value={values.kind}
              options={KIND_OPTIONS}
              onChange={(kind) => set({ kind: kind as EnvironmentKind })}
            />
          </FormField>
          <FormField id="environment-branch" label="Tracked branch" error={errors.branch}>
            {branchOptions ? (
              <LabelledSelect
                id="environment-branch"
                label="Tracked branch"
                value={values.branch}
                options={branchOptions}
                onChange={(branch) => set({ branch })}
              />
            ) : (
              <Input
                id="environment-branch"
                className="font-mono"
                placeholder="main"
                spellCheck={false}
                value={values.branch}
                invalid={errors.branch !== null}
                onChange={(event) => set({ branch: event.target.value })}
              />
            )}
          </FormField>
        </div>
        <FormField
          id="environment-target"
          label="Deployment target"
          hint="Where the built artifact is shipped. Deployments fail without one."
        >
          <LabelledSelect
            id="environment-target"
            label="Deployment target"
            value={values.targetId}
            options={[
              { value: NO_TARGET, label: 'No target (configure later)' },
              ...targets.map((target) => ({
                value: target.id,
                label: `${target.name} · ${targetKindLabel(target.kind)}`,
              })),
            ]}
            onChange={(targetId) => set({ targetId })}
          />
        </FormField>
        <div className="flex flex-col gap-1">
          <FormField id="environment-url" label="URL / domain">
            <Input
              id="environment-url"
              leftIcon={<Globe />}
              className="font-mono"
              spellCheck={false}
              autoComplete="off"
              placeholder={`orbisco-dev3.${PREVIEW_DOMAIN}`}
              value={url}
              invalid={errors.url !== null}
              onChange={(event) => set({ url: event.target.value, urlTouched: true })}
            />
          </FormField>
          <RouteLine url={url} error={errors.url} />
        </div>
        <div className="flex flex-col gap-3 rounded-md border border-line-subtle bg-surface-2 p-3">
          <SwitchField
            label="Auto-deploy"
            description="Deploy on every push to the tracked branch."
            checked={values.autoDeploy}
            onCheckedChange={(autoDeploy) => set({ autoDeploy })}
          />
          <SwitchField
            label="Protected"
            description="Requires an approved review to deploy and cannot be destroyed."
            checked={values.isProtected}
            onCheckedChange={(isProtected) => set({ isProtected })}
          />
        </div>
        {failure && <FormAlert>{failure}</FormAlert>}
      </DialogBody>
      <DialogFooter>
        <Button onClick={onClose}>Cancel</Button>
        <Button type="submit" variant="primary" loading={pending} disabled={blocked}>
          {edited ? 'Save changes' : 'Create environment'}
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Creates an environment or changes one; it starts from its values on every opening. */
export function EnvironmentForm({
  mode,
  ...props
}: FormProps & { mode: EnvironmentFormMode | null }) {
  return (
    <Dialog open={mode !== null} onOpenChange={(open) => !open && props.onClose()}>
      <DialogContent size="lg">
        {mode && (
          <EnvironmentFormBody
            key={mode.kind === 'edit' ? mode.environment.id : 'new'}
            mode={mode}
            {...props}
          />
        )}
      </DialogContent>
    </Dialog>
  );
}
