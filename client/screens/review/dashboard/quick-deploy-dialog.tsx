import { Rocket, TriangleAlert } from 'lucide-react';
import { useState } from 'react';
import type { Environment } from '@vantor/contract';
import { EnvironmentKind } from '../../../core/vocabulary';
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
  Label,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import { useQuickDeploy } from './api/use-dashboard-mutations';
import { BranchSelect } from './branch-select';
import { PanelError } from './dashboard-section';

/** The branch names offered: the current value first when the loaded list lacks it. */
export function branchChoices(names: readonly string[], current: string): readonly string[] {
  return current !== '' && !names.includes(current) ? [current, ...names] : names;
}

function DeployForm({
  environments,
  branchNames,
  initialEnvironmentId,
  onClose,
}: {
  environments: readonly Environment[];
  branchNames: readonly string[];
  initialEnvironmentId: string | null;
  onClose: () => void;
}) {
  const first =
    environments.find((environment) => environment.id === initialEnvironmentId) ?? environments[0];
  const [environmentId, setEnvironmentId] = useState(first?.id ?? '');
  const [branch, setBranch] = useState(first?.branch ?? '');
  const [confirmed, setConfirmed] = useState(false);
  const { deploy, isPending, error } = useQuickDeploy(onClose);

  const environment = environments.find((entry) => entry.id === environmentId);
  const ready =
    environment !== undefined && branch.trim() !== '' && (!environment.protected || confirmed);
  const submit = () => {
    if (ready && !isPending) deploy(environment, branch);
  };

  return (
    <>
      <DialogHeader>
        <DialogTitle>Deploy</DialogTitle>
        <DialogDescription>Run a deployment for one environment.</DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="quick-deploy-environment" required>
            Environment
          </Label>
          <Select
            value={environmentId || undefined}
            onValueChange={(id) => {
              setEnvironmentId(id);
              const next = environments.find((entry) => entry.id === id);
              if (next?.branch) setBranch(next.branch);
              setConfirmed(false);
            }}
          >
            <SelectTrigger id="quick-deploy-environment" aria-required>
              <SelectValue placeholder="Pick an environment" />
            </SelectTrigger>
            <SelectContent>
              {environments.map((entry) => (
                <SelectItem key={entry.id} value={entry.id}>
                  {entry.name} · {EnvironmentKind.label(entry.kind) ?? entry.kind}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        <div className="flex flex-col gap-1.5">
          <BranchSelect
            id="quick-deploy-branch"
            label="Branch"
            value={branch}
            names={branchChoices(branchNames, branch)}
            onChange={setBranch}
          />
          <p className="text-sm text-fg-3">
            {environment?.url
              ? `Serves ${environment.url}`
              : 'The environment has no public URL yet.'}
          </p>
        </div>
        {environment?.protected && (
          <div className="flex flex-col gap-2 rounded-md border border-warning/40 bg-warning-subtle px-3 py-2.5">
            <p className="flex items-center gap-2 text-base font-medium text-fg">
              <TriangleAlert aria-hidden className="size-4 text-warning" />
              This environment is protected
            </p>
            <p className="text-sm text-fg-2">
              Deploying replaces what is live on {environment.name}.
            </p>
            <CheckboxField
              label="I understand, deploy anyway"
              checked={confirmed}
              onCheckedChange={(value) => setConfirmed(value === true)}
            />
          </div>
        )}
        {error && (
          <PanelError
            title="The deployment could not be started"
            error={error}
            onRetry={submit}
            retrying={isPending}
          />
        )}
      </DialogBody>
      <DialogFooter>
        <Button onClick={onClose}>Cancel</Button>
        <Button
          variant="primary"
          disabled={!ready}
          loading={isPending}
          leftIcon={<Rocket className="size-3.5" />}
          onClick={submit}
        >
          Deploy
        </Button>
      </DialogFooter>
    </>
  );
}

/** Deploys one environment without leaving the dashboard; its fields start afresh each time. */
export function QuickDeployDialog({
  open,
  environmentId,
  onClose,
  ...props
}: {
  open: boolean;
  environmentId: string | null;
  environments: readonly Environment[];
  branchNames: readonly string[];
  onClose: () => void;
}) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onClose()}>
      <DialogContent>
        {open && <DeployForm initialEnvironmentId={environmentId} onClose={onClose} {...props} />}
      </DialogContent>
    </Dialog>
  );
}
