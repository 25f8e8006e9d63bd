import { useState, type FormEvent } from 'react';
import { Permission } from '../../../core/vocabulary';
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
} from '../../../kit';
import { fieldNote, SettingsField } from '../parts/settings-field';
import { apiKeyFormError } from './security-rules';

const INITIAL_SCOPES: readonly Permission[] = ['repository.read', 'deployment.view'];

function CreateKeyForm({
  onCreate,
  onClose,
}: {
  onCreate: (name: string, scopes: readonly Permission[]) => void;
  onClose: () => void;
}) {
  const [name, setName] = useState('');
  const [scopes, setScopes] = useState<readonly Permission[]>(INITIAL_SCOPES);
  const [error, setError] = useState<string | null>(null);

  function submit(event: FormEvent) {
    event.preventDefault();
    const problem = apiKeyFormError(name, scopes);
    setError(problem);
    if (problem === null) onCreate(name, scopes);
  }

  const toggle = (permission: Permission, on: boolean) =>
    setScopes((current) =>
      Permission.values.filter((each) => (each === permission ? on : current.includes(each))),
    );
  const scopeError = error === 'Select at least one scope.' ? error : null;
  const nameError = scopeError ? null : error;

  return (
    <form onSubmit={submit} noValidate>
      <DialogHeader>
        <DialogTitle>Create an API key</DialogTitle>
        <DialogDescription>
          The key is shown once, immediately after creation, and never again.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <SettingsField id="api-key-name" label="Name" error={nameError}>
          <Input
            id="api-key-name"
            placeholder="Deployment runner"
            value={name}
            autoComplete="off"
            invalid={nameError !== null}
            aria-describedby={nameError ? fieldNote('api-key-name', nameError) : undefined}
            onChange={(event) => setName(event.target.value)}
          />
        </SettingsField>
        <fieldset className="flex flex-col gap-1.5">
          <legend className="mb-1.5 text-sm font-medium text-fg">Scopes</legend>
          <div className="grid max-h-[220px] grid-cols-2 gap-x-4 gap-y-1.5 overflow-y-auto rounded-md border border-line-subtle p-2.5">
            {Permission.values.map((permission) => (
              <CheckboxField
                key={permission}
                label={<span className="font-mono text-sm">{permission}</span>}
                checked={scopes.includes(permission)}
                onCheckedChange={(checked) => toggle(permission, checked === true)}
              />
            ))}
          </div>
          {scopeError && (
            <p role="alert" className="text-sm text-danger">
              {scopeError}
            </p>
          )}
        </fieldset>
      </DialogBody>
      <DialogFooter>
        <Button type="button" onClick={onClose}>
          Cancel
        </Button>
        <Button type="submit" variant="primary">
          Create key
        </Button>
      </DialogFooter>
    </form>
  );
}

export function CreateKeyDialog({
  open,
  onCreate,
  onClose,
}: {
  open: boolean;
  onCreate: (name: string, scopes: readonly Permission[]) => void;
  onClose: () => void;
}) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onClose()}>
      <DialogContent size="md">
        {/* Mounted per opening, so every opening starts from the initial name and scopes. */}
        {open && <CreateKeyForm onCreate={onCreate} onClose={onClose} />}
      </DialogContent>
    </Dialog>
  );
}
