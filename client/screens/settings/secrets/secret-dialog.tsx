import { useState, type FormEvent } from 'react';
import { SECRET_SCOPES, type SecretRecord, type SecretScope } from '../../../core/stores';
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
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  Textarea,
} from '../../../kit';
import { fieldNote, SettingsField } from '../parts/settings-field';
import {
  keptScopeName,
  SECRET_SCOPE_STYLE,
  secretFormError,
  typedSecretName,
  type SecretDraft,
} from './secret-rules';

export interface SecretDialogProps {
  open: boolean;
  title: string;
  description: string;
  submitLabel: string;
  /** The secret being rotated: its name and scope cannot change. */
  fixed: SecretRecord | null;
  /** The names offered for each scope. */
  options: Readonly<Record<SecretScope, readonly string[]>>;
  onSubmit: (draft: Pick<SecretDraft, 'name' | 'scope' | 'scopeName'>) => void;
  onClose: () => void;
}

function SecretForm({
  title,
  description,
  submitLabel,
  fixed,
  options,
  onSubmit,
  onClose,
}: Omit<SecretDialogProps, 'open'>) {
  const [name, setName] = useState(fixed?.name ?? '');
  const [scope, setScope] = useState<SecretScope>(fixed?.scope ?? 'organization');
  const [chosenName, setScopeName] = useState(fixed?.scopeName ?? '');
  const [value, setValue] = useState('');
  const [error, setError] = useState<string | null>(null);
  const offered = fixed ? [fixed.scopeName] : options[scope];
  // Lists arrive after the dialog opens and change with the scope; a choice no longer offered
  // gives way to the first that is.
  const scopeName = keptScopeName(chosenName, offered);

  function submit(event: FormEvent) {
    event.preventDefault();
    const problem = secretFormError({ name, scope, scopeName, value });
    if (problem) {
      setError(problem);
      return;
    }
    setValue('');
    onSubmit({ name: name.trim(), scope, scopeName });
  }

  const nameError = error?.startsWith('Use SCREAMING') ? error : null;
  const valueError = error === 'A secret needs a value.' ? error : null;
  const scopeError = error === 'Pick what this secret belongs to.' ? error : null;
  const scopeLabel = SECRET_SCOPE_STYLE[scope].label;

  return (
    <form onSubmit={submit} noValidate>
      <DialogHeader>
        <DialogTitle>{title}</DialogTitle>
        <DialogDescription>{description}</DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <SettingsField
          id="secret-name"
          label="Name"
          hint="Exposed to the build as an environment variable."
          error={nameError}
        >
          <Input
            id="secret-name"
            className="font-mono"
            placeholder="PAYMENT_GATEWAY_API_KEY"
            value={name}
            readOnly={fixed !== null}
            autoComplete="off"
            spellCheck={false}
            invalid={nameError !== null}
            aria-describedby={fieldNote('secret-name', nameError)}
            onChange={(event) => setName(typedSecretName(event.target.value))}
          />
        </SettingsField>
        <div className="grid grid-cols-2 gap-3">
          <SettingsField id="secret-scope" label="Scope">
            <Select
              value={scope}
              disabled={fixed !== null}
              onValueChange={(next) => setScope(next as SecretScope)}
            >
              <SelectTrigger id="secret-scope">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {SECRET_SCOPES.map((each) => (
                  <SelectItem key={each} value={each}>
                    {SECRET_SCOPE_STYLE[each].label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </SettingsField>
          <SettingsField id="secret-scope-name" label={scopeLabel} error={scopeError}>
            <Select
              value={scopeName === '' ? undefined : scopeName}
              disabled={fixed !== null}
              onValueChange={setScopeName}
            >
              <SelectTrigger
                id="secret-scope-name"
                aria-label={`${scopeLabel} name`}
                invalid={scopeError !== null}
              >
                <SelectValue placeholder="Nothing available" />
              </SelectTrigger>
              <SelectContent>
                {offered.map((each) => (
                  <SelectItem key={each} value={each}>
                    {each}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </SettingsField>
        </div>
        <SettingsField
          id="secret-value"
          label="Value"
          hint="Stored encrypted. It is never shown again, here or anywhere else."
          error={valueError}
        >
          <Textarea
            id="secret-value"
            rows={4}
            className="font-mono"
            placeholder="Paste the value"
            value={value}
            autoComplete="off"
            spellCheck={false}
            invalid={valueError !== null}
            aria-describedby={fieldNote('secret-value', valueError)}
            onChange={(event) => setValue(event.target.value)}
          />
        </SettingsField>
      </DialogBody>
      <DialogFooter>
        <Button type="button" onClick={onClose}>
          Cancel
        </Button>
        <Button type="submit" variant="primary">
          {submitLabel}
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Names a secret and takes its value, which goes no further than this form. */
export function SecretDialog({ open, onClose, ...form }: SecretDialogProps) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onClose()}>
      <DialogContent size="md">
        {/* Mounted per opening, so every opening starts from empty fields. */}
        {open && <SecretForm {...form} onClose={onClose} />}
      </DialogContent>
    </Dialog>
  );
}
