import { useEffect, useState, type FormEvent } from 'react';
import { lacksOperation } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import type { DeploymentTarget, Uuid } from '@vantor/contract';
import { useToast } from '../../../../core/toast';
import { DeploymentStrategy, TargetKind } from '../../../../core/vocabulary';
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
} from '../../../../kit';
import { FormAlert, FormField, LabelledSelect } from '../form-parts';
import { useSaveTarget, type TargetSave } from './api/use-save-target';
import {
  buildTargetConfig,
  changeTargetKind,
  editableTargetValues,
  hasFormError,
  keepsStoredSecrets,
  signingSecretError,
  targetFormErrors,
} from './target-config';
import {
  defaultValues,
  fieldsOf,
  SENSITIVE_FIELDS,
  TARGET_FIELD_TEXT,
  TARGET_KIND_DESCRIPTIONS,
  type TargetValues,
} from './target-fields';
import { WebhookTestPayload } from './webhook-test-payload';

const KIND_OPTIONS = TargetKind.values.map((value) => ({ value, label: TargetKind.label(value) }));
const STRATEGY_OPTIONS = DeploymentStrategy.values.map((value) => ({
  value,
  label: DeploymentStrategy.label(value),
}));

const MISSING_UPDATE =
  'This API build does not implement PATCH /deployment-targets/:id yet. Save the configuration as a new target instead.';

function saveFailure(error: unknown, mode: TargetSave['mode']): string {
  if (mode === 'update' && lacksOperation(error)) return MISSING_UPDATE;
  return errorMessage(error, 'The target could not be saved.');
}

export interface DeploymentTargetFormProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  projectId: Uuid;
  /** Null while the project has not loaded. */
  projectSlug: string | null;
  /** The target being edited; none to create one. */
  target: DeploymentTarget | null;
}

function TargetFormBody({
  onOpenChange,
  projectId,
  projectSlug,
  target,
}: Omit<DeploymentTargetFormProps, 'open'>) {
  const [name, setName] = useState(target?.name ?? '');
  const [kind, setKind] = useState<TargetKind>(
    target && TargetKind.has(target.kind) ? target.kind : 'docker',
  );
  const [strategy, setStrategy] = useState<DeploymentStrategy>(
    target && DeploymentStrategy.has(target.strategy) ? target.strategy : 'rolling',
  );
  const [values, setValues] = useState<TargetValues>(() =>
    target && TargetKind.has(target.kind) ? editableTargetValues(target) : defaultValues('docker'),
  );
  const [failure, setFailure] = useState<string | null>(null);
  const save = useSaveTarget();
  const { toast } = useToast();
  const { reset } = save;
  // The request held the typed secrets; nothing of it outlives the form.
  useEffect(() => reset, [reset]);

  const keepSecrets = keepsStoredSecrets(target, kind);
  const errors = targetFormErrors(name, kind, values, keepSecrets);
  const blocked = hasFormError(errors);
  // A new target has no stored secret to fall back on.
  const blockedAsNew = hasFormError(targetFormErrors(name, kind, values));
  const pendingMode = save.isPending ? save.variables.mode : null;

  const submit = (mode: TargetSave['mode']) => {
    if ((mode === 'create' ? blockedAsNew : blocked) || save.isPending) return;
    const fields = { name: name.trim(), kind, strategy, config: buildTargetConfig(kind, values) };
    const request: TargetSave =
      mode === 'update' && target
        ? { mode, id: target.id, fields }
        : { mode: 'create', projectId, fields };
    setFailure(null);
    save.mutate(request, {
      onSuccess: (saved) => {
        const shownName = typeof saved?.name === 'string' ? saved.name : fields.name;
        toast({
          title: `${shownName} ${request.mode === 'update' ? 'updated' : 'created'}`,
          tone: 'success',
        });
        onOpenChange(false);
      },
      onError: (error) => setFailure(saveFailure(error, request.mode)),
    });
  };

  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    submit(target ? 'update' : 'create');
  };

  const setField = (field: keyof TargetValues, value: string) =>
    setValues((current) => ({ ...current, [field]: value }));

  return (
    <form onSubmit={onSubmit} className="flex min-h-0 flex-1 flex-col" noValidate>
      <DialogHeader>
        <DialogTitle>{target ? `Edit ${target.name}` : 'New deployment target'}</DialogTitle>
        <DialogDescription>{TARGET_KIND_DESCRIPTIONS[kind]}</DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="grid grid-cols-3 gap-3">
          <FormField id="target-name" label="Name" error={errors.name}>
            <Input
              id="target-name"
              autoFocus
              value={name}
              placeholder="Production cluster"
              invalid={errors.name !== null}
              aria-describedby={errors.name ? 'target-name-error' : undefined}
              onChange={(event) => setName(event.target.value)}
            />
          </FormField>
          <FormField id="target-kind" label="Kind">
            <LabelledSelect
              id="target-kind"
              label="Target kind"
              value={kind}
              options={KIND_OPTIONS}
              onChange={(next) => {
                const nextKind = next as TargetKind;
                setKind(nextKind);
                setValues((current) => changeTargetKind(nextKind, current));
              }}
            />
          </FormField>
          <FormField id="target-strategy" label="Strategy">
            <LabelledSelect
              id="target-strategy"
              label="Deploy strategy"
              value={strategy}
              options={STRATEGY_OPTIONS}
              onChange={(next) => setStrategy(next as DeploymentStrategy)}
            />
          </FormField>
        </div>
        <div className="grid grid-cols-2 gap-3">
          {fieldsOf(kind).map((field) => {
            const id = `target-field-${field}`;
            const sensitive = SENSITIVE_FIELDS.has(field);
            const error =
              field === 'endpoint' ? errors.endpoint : field === 'secret' ? errors.secret : null;
            return (
              <FormField
                key={field}
                id={id}
                label={TARGET_FIELD_TEXT[field].label}
                hint={
                  sensitive && keepSecrets
                    ? `Leave empty to keep the current ${TARGET_FIELD_TEXT[field].label.toLowerCase()}.`
                    : undefined
                }
                error={error}
              >
                <Input
                  id={id}
                  type={sensitive ? 'password' : 'text'}
                  autoComplete={sensitive ? 'new-password' : 'off'}
                  spellCheck={false}
                  className={cx(!sensitive && 'font-mono')}
                  value={values[field] ?? ''}
                  placeholder={TARGET_FIELD_TEXT[field].placeholder}
                  invalid={error !== null}
                  aria-describedby={
                    error ? `${id}-error` : sensitive && keepSecrets ? `${id}-hint` : undefined
                  }
                  onChange={(event) => setField(field, event.target.value)}
                />
              </FormField>
            );
          })}
        </div>
        {kind === 'custom_webhook' && (
          <WebhookTestPayload
            sample={{
              endpoint: values.endpoint ?? '',
              secret: values.secret ?? '',
              registry: values.registry ?? '',
              image: values.image ?? '',
              projectSlug,
            }}
            endpointError={errors.endpoint}
            // Signing the sample needs the secret itself, even where the stored one is kept.
            secretError={signingSecretError(values.secret ?? '')}
          />
        )}
        {failure && (
          <FormAlert
            action={
              target && (
                <Button
                  size="sm"
                  loading={pendingMode === 'create'}
                  disabled={blockedAsNew || save.isPending}
                  onClick={() => submit('create')}
                >
                  Save as a new target
                </Button>
              )
            }
          >
            {failure}
          </FormAlert>
        )}
      </DialogBody>
      <DialogFooter>
        <Button onClick={() => onOpenChange(false)}>Cancel</Button>
        <Button type="submit" variant="primary" loading={save.isPending} disabled={blocked}>
          {target ? 'Save changes' : 'Create target'}
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Creates a deployment target, or edits one, with the settings of its kind. */
export function DeploymentTargetForm({ open, target, ...props }: DeploymentTargetFormProps) {
  return (
    <Dialog open={open} onOpenChange={props.onOpenChange}>
      <DialogContent size="lg">
        {/* Mounted afresh on every opening and for every target, so it starts from their values. */}
        <TargetFormBody key={target?.id ?? 'new'} target={target} {...props} />
      </DialogContent>
    </Dialog>
  );
}
