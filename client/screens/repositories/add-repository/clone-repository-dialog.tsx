import { Folder, Link2 } from 'lucide-react';
import { useState, type SyntheticEvent } from 'react';
import { chooseFolder, isDesktop } from '../../../core/bridge';
import {
  joinPath,
  ownerAndName,
  repositoryNameFromUrl,
  useGitClone,
  useGitProgress,
  validateCloneUrl,
} from '../../../core/git';
import type { Repository, Uuid } from '@vantor/contract';
import { localPathStore } from '../../../core/stores';
import { useToast } from '../../../core/toast';
import { useWorkspaceStore } from '../../../core/workspace';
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
  Label,
  ReasonTooltip,
  SectionError,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import { useProjectChoices } from './api/get-project-choices';
import { useRegisterRepository } from '../../shared/new-repository/api/use-register-repository';
import { CloneCommand } from './clone-command';
import { CloneProgress } from './clone-progress';
import { cloneBlockingReason } from './clone-rules';

export interface CloneRepositoryDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  defaultUrl?: string;
  defaultProjectId?: Uuid | null;
  /**
   * The registered repository being cloned, when the dialog was opened for one: its clone is
   * linked to it instead of being registered a second time, which the platform would refuse.
   */
  repository?: Repository | null;
}

/** Clones a repository to this machine (in the desktop app) and registers it with a project. */
export function CloneRepositoryDialog({
  open,
  onOpenChange,
  defaultUrl = '',
  defaultProjectId = null,
  repository = null,
}: CloneRepositoryDialogProps) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      {/* Mounted only while open: every opening starts with fresh fields and mutations. */}
      {open && (
        <CloneForm
          defaultUrl={defaultUrl}
          defaultProjectId={defaultProjectId}
          registered={repository}
          onClose={() => onOpenChange(false)}
        />
      )}
    </Dialog>
  );
}

function CloneForm({
  defaultUrl,
  defaultProjectId,
  registered,
  onClose,
}: {
  defaultUrl: string;
  defaultProjectId: Uuid | null;
  registered: Repository | null;
  onClose: () => void;
}) {
  const desktop = isDesktop();
  const { toast } = useToast();
  const currentProjectId = useWorkspaceStore((state) => state.projectId);
  const [url, setUrl] = useState(defaultUrl);
  const [folder, setFolder] = useState('');
  const [projectId, setProjectId] = useState<Uuid | null>(defaultProjectId ?? currentProjectId);
  const [touched, setTouched] = useState(false);
  const [picking, setPicking] = useState(false);

  const projects = useProjectChoices();
  const clone = useGitClone();
  const register = useRegisterRepository();
  const progress = useGitProgress(clone.isPending);
  const busy = clone.isPending || register.isPending;

  const trimmedUrl = url.trim();
  const name = repositoryNameFromUrl(trimmedUrl);
  const target = folder.trim() === '' ? '' : joinPath(folder.trim(), name);
  const urlProblem = validateCloneUrl(url);
  const reason = cloneBlockingReason({ url, folder, projectId }, desktop);
  const showUrlProblem = touched && urlProblem !== null;

  const pickFolder = async () => {
    setPicking(true);
    try {
      const chosen = await chooseFolder('Choose where to clone', folder.trim() || undefined);
      if (chosen) setFolder(chosen);
    } finally {
      setPicking(false);
    }
  };

  const submit = async () => {
    setTouched(true);
    if (reason !== null || busy || projectId === null) return;
    register.reset();
    let localPath: string | null = null;
    if (desktop) {
      try {
        const cloned = await clone.mutateAsync({ url: trimmedUrl, destination: target });
        localPath = cloned.path || target;
      } catch {
        return; // shown as "Clone failed"; nothing is registered
      }
    }
    if (localPath && registered) {
      localPathStore.set(registered.id, localPath);
      toast({ title: `Cloned ${registered.full_name}`, description: localPath, tone: 'success' });
      onClose();
      return;
    }
    let repository;
    try {
      repository = await register.mutateAsync({
        project_id: projectId,
        name,
        clone_url: trimmedUrl,
        private: true,
      });
    } catch {
      return; // shown as "Could not register the repository"; the clone stays on disk
    }
    if (localPath) localPathStore.set(repository.id, localPath);
    toast(
      localPath
        ? { title: `Cloned ${repository.full_name}`, description: localPath, tone: 'success' }
        : {
            title: `Added ${repository.full_name}`,
            description: 'Registered without a local working copy',
            tone: 'success',
          },
    );
    onClose();
  };

  // While a clone or registration runs, the dialog stays open whatever asks it to close.
  const holdOpen = (event: Event | SyntheticEvent) => {
    if (busy) event.preventDefault();
  };

  return (
    <DialogContent
      size="md"
      showClose={!busy}
      onEscapeKeyDown={holdOpen}
      onInteractOutside={holdOpen}
    >
      <DialogHeader>
        <DialogTitle>Clone repository</DialogTitle>
        <DialogDescription>
          {desktop
            ? 'The clone is written to this machine and linked to the project you pick.'
            : 'Cloning needs the desktop app — here the repository is registered against a project.'}
        </DialogDescription>
      </DialogHeader>
      <form
        noValidate
        className="contents"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <DialogBody className="flex flex-col gap-4">
          <div className="flex flex-col gap-1.5">
            <Label htmlFor="clone-url" required>
              Repository URL
            </Label>
            <Input
              id="clone-url"
              autoFocus
              spellCheck={false}
              autoComplete="off"
              className="font-mono"
              leftIcon={<Link2 />}
              placeholder="https://github.com/brindlecove-org/orbisco.git"
              value={url}
              invalid={showUrlProblem}
              aria-required
              aria-describedby="clone-url-hint"
              disabled={busy}
              onChange={(event) => setUrl(event.target.value)}
              onBlur={() => setTouched(true)}
            />
            <p
              id="clone-url-hint"
              className={showUrlProblem ? 'text-sm text-danger' : 'text-sm text-fg-muted'}
            >
              {showUrlProblem
                ? urlProblem
                : name !== ''
                  ? `Clones as ${ownerAndName(trimmedUrl)}`
                  : 'https, ssh, git and file URLs are all accepted.'}
            </p>
          </div>

          <div className="flex flex-col gap-1.5">
            <Label htmlFor="clone-folder">Destination folder</Label>
            <div className="flex items-center gap-2">
              <Input
                id="clone-folder"
                className="min-w-0 flex-1 font-mono"
                spellCheck={false}
                autoComplete="off"
                placeholder={desktop ? 'Choose a folder…' : 'Not available in the browser'}
                value={folder}
                disabled={!desktop || busy}
                onChange={(event) => setFolder(event.target.value)}
              />
              <ReasonTooltip
                reason={desktop ? null : 'The folder picker is only available in the desktop app'}
              >
                <Button
                  leftIcon={<Folder />}
                  loading={picking}
                  disabled={!desktop || busy}
                  onClick={() => void pickFolder()}
                >
                  Choose…
                </Button>
              </ReasonTooltip>
            </div>
            {folder.trim() !== '' && (
              <p className="truncate font-mono text-xs text-fg-3" title={target}>
                {target}
              </p>
            )}
          </div>

          <div className="flex flex-col gap-1.5">
            <Label htmlFor="clone-project" required>
              Project
            </Label>
            {projects.isError ? (
              <SectionError
                compact
                title="Could not load projects"
                error={projects.error}
                onRetry={() => void projects.refetch()}
              />
            ) : (
              <Select value={projectId ?? ''} onValueChange={setProjectId}>
                <SelectTrigger id="clone-project" disabled={busy || projects.isPending}>
                  <SelectValue
                    placeholder={projects.isPending ? 'Loading projects…' : 'Pick one'}
                  />
                </SelectTrigger>
                <SelectContent className="max-h-64">
                  {(projects.data?.items ?? []).map((project) => (
                    <SelectItem key={project.id} value={project.id}>
                      {project.name}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            )}
          </div>

          {!desktop && <CloneCommand url={trimmedUrl} />}
          {clone.isPending && <CloneProgress progress={progress} />}
          {clone.isError && <SectionError compact title="Clone failed" error={clone.error} />}
          {register.isError && (
            <SectionError
              compact
              title="Could not register the repository"
              error={register.error}
            />
          )}
        </DialogBody>
        <DialogFooter>
          <Button disabled={busy} onClick={onClose}>
            Cancel
          </Button>
          <ReasonTooltip reason={touched ? reason : null}>
            <Button type="submit" variant="primary" disabled={reason !== null} loading={busy}>
              {desktop ? 'Clone repository' : 'Add repository'}
            </Button>
          </ReasonTooltip>
        </DialogFooter>
      </form>
    </DialogContent>
  );
}
