import { useState, type FormEvent } from 'react';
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
} from '../../../../kit';
import { FormField } from '../form-parts';
import { variableNameError, type VariableView } from './variable-rules';

export type VariableDialogMode =
  { readonly kind: 'add' } | { readonly kind: 'replace'; readonly key: string };

export interface VariableInput {
  readonly key: string;
  readonly value: string;
  readonly secret: boolean;
}

function VariableFormBody({
  mode,
  variables,
  onSubmit,
  onCancel,
}: {
  mode: VariableDialogMode;
  variables: readonly VariableView[];
  onSubmit: (input: VariableInput) => void;
  onCancel: () => void;
}) {
  const adding = mode.kind === 'add';
  const [name, setName] = useState('');
  const [nameTouched, setNameTouched] = useState(false);
  // The typed value lives only in this form, which is mounted afresh on every opening.
  const [value, setValue] = useState('');
  const [secret, setSecret] = useState(true);
  const nameError = adding ? variableNameError(name, variables) : null;
  const blocked = nameError !== null || value === '';

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (blocked) return;
    onSubmit({ key: mode.kind === 'replace' ? mode.key : name, value, secret });
  };

  return (
    <form onSubmit={submit} className="flex min-h-0 flex-1 flex-col" noValidate>
      <DialogHeader>
        <DialogTitle>{adding ? 'Add variable' : `Replace ${mode.key}`}</DialogTitle>
        <DialogDescription>The value is written once and never displayed again.</DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-3">
        {adding && (
          <FormField id="variable-name" label="Name" error={nameTouched ? nameError : null}>
            <Input
              id="variable-name"
              autoFocus
              className="font-mono"
              spellCheck={false}
              autoComplete="off"
              placeholder="API_TOKEN"
              value={name}
              invalid={nameTouched && nameError !== null}
              aria-describedby={nameTouched && nameError ? 'variable-name-error' : undefined}
              onChange={(event) => {
                setName(event.target.value.toUpperCase());
                setNameTouched(true);
              }}
            />
          </FormField>
        )}
        <FormField id="variable-value" label="Value">
          <Input
            id="variable-value"
            type="password"
            autoComplete="new-password"
            autoFocus={!adding}
            value={value}
            onChange={(event) => setValue(event.target.value)}
          />
        </FormField>
        {adding && (
          <SwitchField
            label="Store as an encrypted secret"
            checked={secret}
            onCheckedChange={setSecret}
          />
        )}
      </DialogBody>
      <DialogFooter>
        <Button onClick={onCancel}>Cancel</Button>
        <Button type="submit" variant="primary" disabled={blocked}>
          {adding ? 'Add variable' : 'Replace value'}
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Adds a variable or replaces a value; nothing typed here is shown again. */
export function VariableDialog({
  mode,
  variables,
  onSubmit,
  onClose,
}: {
  /** None while closed. */
  mode: VariableDialogMode | null;
  variables: readonly VariableView[];
  onSubmit: (input: VariableInput) => void;
  onClose: () => void;
}) {
  return (
    <Dialog open={mode !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent size="sm">
        {mode && (
          <VariableFormBody
            key={mode.kind === 'add' ? 'add' : `replace-${mode.key}`}
            mode={mode}
            variables={variables}
            onSubmit={onSubmit}
            onCancel={onClose}
          />
        )}
      </DialogContent>
    </Dialog>
  );
}
