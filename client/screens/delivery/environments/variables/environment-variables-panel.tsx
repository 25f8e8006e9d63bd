import { KeyRound, Lock, Plus, RefreshCw, Replace, Trash2 } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { formatRelativeTime } from '../../../../core/format';
import { useNow } from '../../../../core/hooks';
import type { Environment } from '@vantor/contract';
import { useToast } from '../../../../core/toast';
import { Badge, Button, IconButton, Tooltip } from '../../../../kit';
import { useEnvironmentVariables } from './use-environment-variables';
import { VariableDialog, type VariableDialogMode, type VariableInput } from './variable-dialog';
import {
  addVariable,
  removeVariable,
  replaceVariable,
  rotateVariable,
  valueMask,
  type VariableView,
} from './variable-rules';

function RowAction({
  label,
  tooltip,
  icon,
  danger = false,
  onClick,
}: {
  label: string;
  tooltip: string;
  icon: ReactNode;
  danger?: boolean;
  onClick: () => void;
}) {
  return (
    <Tooltip content={tooltip}>
      <IconButton
        label={label}
        title={undefined}
        icon={icon}
        size="sm"
        variant={danger ? 'danger' : 'ghost'}
        onClick={onClick}
      />
    </Tooltip>
  );
}

function VariableRow({
  variable,
  now,
  onRotate,
  onReplace,
  onRemove,
}: {
  variable: VariableView;
  now: number;
  onRotate: () => void;
  onReplace: () => void;
  onRemove: () => void;
}) {
  return (
    <li className="flex items-center gap-3 px-3 py-2">
      <div className="min-w-0 flex-1">
        <div className="flex min-w-0 items-center gap-2">
          <span className="truncate font-mono text-sm text-fg">{variable.key}</span>
          <Badge size="xs" variant="outline">
            {variable.source}
          </Badge>
          <span className="text-xs text-fg-muted">v{variable.version}</span>
        </div>
        <p className="flex items-center gap-1.5 text-xs text-fg-3">
          <span aria-label="value hidden" className="font-mono tracking-wider">
            {valueMask(variable.length)}
          </span>
          <span aria-hidden>·</span>
          <span>updated {formatRelativeTime(variable.updated_at, now)}</span>
        </p>
      </div>
      <div className="flex shrink-0 items-center gap-0.5">
        {variable.secret && (
          <RowAction
            label={`Rotate ${variable.key}`}
            tooltip="Generate a new random value"
            icon={<RefreshCw />}
            onClick={onRotate}
          />
        )}
        <RowAction
          label={`Replace ${variable.key}`}
          tooltip="Replace with a value you supply"
          icon={<Replace />}
          onClick={onReplace}
        />
        <RowAction
          label={`Remove ${variable.key}`}
          tooltip="Remove this variable"
          icon={<Trash2 />}
          danger
          onClick={onRemove}
        />
      </div>
    </li>
  );
}

/** An environment's variables; values are write-only and only their lengths are shown. */
export function EnvironmentVariablesPanel({
  environment,
  environmentName,
}: {
  environment: Environment;
  environmentName: string;
}) {
  const { variables, update } = useEnvironmentVariables(environment);
  const [dialog, setDialog] = useState<VariableDialogMode | null>(null);
  const { toast } = useToast();
  const now = useNow();
  const stamp = () => new Date().toISOString();
  const secrets = variables.filter((variable) => variable.secret);
  const plain = variables.filter((variable) => !variable.secret);

  const submit = (input: VariableInput) => {
    if (dialog?.kind === 'replace') {
      update((current) => replaceVariable(current, input.key, input.value, stamp()));
      toast({ title: `${input.key} replaced`, tone: 'success' });
    } else {
      update((current) => addVariable(current, input, stamp()));
      toast({ title: `${input.key} added`, tone: 'success' });
    }
    setDialog(null);
  };

  const section = (title: string, icon: ReactNode, list: readonly VariableView[]) =>
    list.length > 0 && (
      <section aria-label={title} className="flex flex-col gap-1">
        <h4 className="flex items-center gap-1.5 text-xs font-semibold tracking-wide text-fg-3 uppercase [&_svg]:size-3.5">
          {icon}
          {title}
        </h4>
        <ul className="divide-y divide-line-subtle rounded-md border border-line">
          {list.map((variable) => (
            <VariableRow
              key={variable.key}
              variable={variable}
              now={now}
              onRotate={() => {
                update((current) => rotateVariable(current, variable.key, stamp()));
                toast({
                  title: `${variable.key} rotated`,
                  description: `A new value was generated for ${environmentName}. It takes effect on the next deployment.`,
                  tone: 'success',
                });
              }}
              onReplace={() => setDialog({ kind: 'replace', key: variable.key })}
              onRemove={() => {
                update((current) => removeVariable(current, variable.key));
                toast({ title: `${variable.key} removed`, tone: 'neutral' });
              }}
            />
          ))}
        </ul>
      </section>
    );

  return (
    <div className="flex flex-col gap-3">
      <div className="flex items-center gap-3">
        <p className="min-w-0 flex-1 text-sm text-fg-3">
          {variables.length} variables · {secrets.length} encrypted. Values are write-only.
        </p>
        <Button
          size="sm"
          leftIcon={<Plus className="size-3.5" />}
          onClick={() => setDialog({ kind: 'add' })}
        >
          Add variable
        </Button>
      </div>
      {section('Secrets', <Lock />, secrets)}
      {section('Variables', <KeyRound />, plain)}
      <VariableDialog
        mode={dialog}
        variables={variables}
        onSubmit={submit}
        onClose={() => setDialog(null)}
      />
    </div>
  );
}
