import { Trash2 } from 'lucide-react';
import { useState } from 'react';
import type { Environment } from '@vantor/contract';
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
import { DisabledReasonButton } from '../../shared/delivery/disabled-reason-button';
import { FormAlert } from './form-parts';

function DestroyBody({
  environment,
  error,
  destroying,
  onConfirm,
  onCancel,
}: {
  environment: Environment;
  error: string | null;
  destroying: boolean;
  onConfirm: () => void;
  onCancel: () => void;
}) {
  const [typed, setTyped] = useState('');
  const confirmed = typed.trim() === environment.slug;
  const confirm = () => {
    if (confirmed && !destroying) onConfirm();
  };
  return (
    <>
      <DialogHeader>
        <DialogTitle>Destroy {environment.name}?</DialogTitle>
        <DialogDescription>
          The container is stopped, the route {environment.url || 'for this environment'} is
          released and its deployment history is deleted. This cannot be undone.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-2">
        <label htmlFor="destroy-confirm" className="text-sm text-fg-2">
          Type <span className="font-mono text-fg">{environment.slug}</span> to confirm
        </label>
        <Input
          id="destroy-confirm"
          autoFocus
          className="font-mono"
          autoComplete="off"
          spellCheck={false}
          placeholder={environment.slug}
          value={typed}
          onChange={(event) => setTyped(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              confirm();
            }
          }}
        />
        {error && <FormAlert>{error}</FormAlert>}
      </DialogBody>
      <DialogFooter>
        <Button onClick={onCancel}>Cancel</Button>
        <DisabledReasonButton
          variant="danger"
          leftIcon={<Trash2 className="size-3.5" />}
          loading={destroying}
          disabledReason={confirmed ? null : 'Type the slug to enable this action'}
          onClick={confirm}
        >
          Destroy environment
        </DisabledReasonButton>
      </DialogFooter>
    </>
  );
}

/** Asks for the slug before a preview environment is destroyed. */
export function DestroyDialog({
  environment,
  ...props
}: {
  /** None while closed. */
  environment: Environment | null;
  error: string | null;
  destroying: boolean;
  onConfirm: () => void;
  onCancel: () => void;
}) {
  return (
    <Dialog open={environment !== null} onOpenChange={(open) => !open && props.onCancel()}>
      <DialogContent size="sm">
        {environment && <DestroyBody key={environment.id} environment={environment} {...props} />}
      </DialogContent>
    </Dialog>
  );
}
