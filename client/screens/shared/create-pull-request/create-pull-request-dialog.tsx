import { ArrowRight } from 'lucide-react';
import { useMemo, useState } from 'react';
import type { Label as LabelRecord, Uuid } from '@vantor/contract';
import { useWorkspaceStore } from '../../../core/workspace';
import { branchesQuery, useMembers } from '../../../core/query';
import { useQuery } from '@tanstack/react-query';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  ErrorState,
  Input,
  Label,
  SegmentedControl,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  Skeleton,
  SwitchField,
  Textarea,
} from '../../../kit';
import { MarkdownPreview } from '../../../kit/markdown';
import { useAllRepositories } from '../../../core/query/get-all-repositories';
import { useSourceCommits } from './api/get-source-commits';
import { useCreatePullRequest } from './api/use-create-pull-request';
import { BranchPicker } from './branch-picker';
import { LabelChoice, ReviewerChoice } from './choice-menus';
import { ComparisonBox, type ComparisonView } from './comparison-box';
import { FieldMessage } from './field-message';
import {
  compareBranches,
  defaultBranches,
  defaultRepositoryId as onlyRepositoryId,
  isDraftValid,
  validateDraft,
} from './pull-request-draft';

export interface CreatePullRequestDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  defaultRepositoryId?: Uuid | null;
  /** The labels offered; the list passes those of the pull requests it has loaded. */
  labelOptions?: readonly LabelRecord[];
}

/** The full form for opening a pull request. */
export function CreatePullRequestDialog({
  open,
  onOpenChange,
  ...props
}: CreatePullRequestDialogProps) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      {/* Mounted only while open: every opening starts from a fresh form. */}
      {open && <CreateForm {...props} onClose={() => onOpenChange(false)} />}
    </Dialog>
  );
}

type Mode = 'write' | 'preview';

function CreateForm({
  defaultRepositoryId = null,
  labelOptions = [],
  onClose,
}: Omit<CreatePullRequestDialogProps, 'open' | 'onOpenChange'> & { onClose: () => void }) {
  const [chosenRepository, setChosenRepository] = useState<Uuid | null>(defaultRepositoryId);
  const [chosenSource, setSource] = useState<string | null>(null);
  const [chosenTarget, setTarget] = useState<string | null>(null);
  const [typedTitle, setTypedTitle] = useState<string | null>(null);
  const [description, setDescription] = useState('');
  const [mode, setMode] = useState<Mode>('write');
  const [draft, setDraft] = useState(false);
  const [reviewerIds, setReviewerIds] = useState<readonly Uuid[]>([]);
  const [labels, setLabels] = useState<readonly string[]>([]);
  const [attempted, setAttempted] = useState(false);

  const repositories = useAllRepositories();
  const repositoryItems = repositories.data?.items ?? [];
  const repositoryId = chosenRepository ?? onlyRepositoryId(repositoryItems);
  const repository = repositoryItems.find((entry) => entry.id === repositoryId);

  const branches = useQuery({
    ...branchesQuery(repositoryId ?? 'none'),
    enabled: repositoryId !== null,
  });
  const defaults = branches.data ? defaultBranches(repository, branches.data) : null;
  const source = chosenSource ?? defaults?.source ?? null;
  const target = chosenTarget ?? defaults?.target ?? null;
  const commits = useSourceCommits(repositoryId, source, true);

  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const members = useMembers(organizationId, true);
  const people = useMemo(() => {
    const byId = new Map((members.data?.items ?? []).map(({ user }) => [user.id, user]));
    return [...byId.values()];
  }, [members.data]);

  const comparison =
    branches.data && commits.data && source !== null
      ? compareBranches(branches.data, commits.data.items, source)
      : null;
  // Until the user types a title, it follows the newest commit's subject.
  const title = typedTitle ?? comparison?.headMessage ?? '';
  const problems = validateDraft({ repositoryId, source, target, title, comparison });
  const create = useCreatePullRequest({ onCreated: onClose });

  const comparisonView: ComparisonView =
    branches.isError || commits.isError
      ? {
          kind: 'failed',
          error: branches.error ?? commits.error,
          retry: () => {
            void branches.refetch();
            void commits.refetch();
          },
        }
      : repositoryId !== null && source !== null && (branches.isPending || commits.isPending)
        ? { kind: 'loading' }
        : comparison === null ||
            target === null ||
            source === target ||
            !branches.data?.some((entry) => entry.name === target)
          ? { kind: 'none' }
          : { kind: 'ready', source: source ?? '', target, comparison };

  const showRepository = attempted ? problems.repository : null;
  const showBranches = attempted || problems.branchesAtOnce ? problems.branches : null;
  const showTitle = attempted ? problems.title : null;

  const submit = () => {
    setAttempted(true);
    if (
      !isDraftValid(problems) ||
      create.isPending ||
      repositoryId === null ||
      source === null ||
      target === null
    ) {
      return;
    }
    create.mutate({
      repositoryId,
      source,
      target,
      title,
      description,
      draft,
      reviewerIds,
      labels,
    });
  };

  return (
    <DialogContent size="lg" className="max-h-[86vh]">
      <DialogHeader>
        <DialogTitle>New pull request</DialogTitle>
        <DialogDescription>Compare two branches and open them for review.</DialogDescription>
      </DialogHeader>
      <form
        noValidate
        className="contents"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <DialogBody className="flex flex-col gap-4">
          <div className="flex flex-col gap-1.5">
            <Label htmlFor="cpr-repository" required>
              Repository
            </Label>
            {repositories.isPending ? (
              <Skeleton className="h-8!" />
            ) : repositories.isError ? (
              <ErrorState
                compact
                title="Could not load repositories."
                error={repositories.error}
                onRetry={() => void repositories.refetch()}
              />
            ) : (
              <Select
                value={repositoryId ?? undefined}
                onValueChange={(id) => {
                  setChosenRepository(id);
                  setSource(null);
                  setTarget(null);
                }}
              >
                <SelectTrigger
                  id="cpr-repository"
                  invalid={showRepository !== null}
                  aria-describedby={showRepository ? 'cpr-repository-message' : undefined}
                >
                  <SelectValue placeholder="Select a repository" />
                </SelectTrigger>
                <SelectContent className="max-h-64">
                  {repositoryItems.map((entry) => (
                    <SelectItem key={entry.id} value={entry.id}>
                      {entry.full_name}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            )}
            <FieldMessage id="cpr-repository-message" message={showRepository} />
          </div>

          <div className="flex flex-col gap-1.5">
            <span className="text-sm font-medium text-fg-2">
              Branches
              <span aria-hidden className="ml-0.5 text-danger">
                *
              </span>
            </span>
            <div className="flex items-center gap-2">
              <div className="min-w-0 flex-1">
                <BranchPicker
                  id="cpr-source"
                  label="Source branch"
                  value={source}
                  onChange={setSource}
                  branches={repositoryId === null ? null : (branches.data ?? [])}
                  loading={repositoryId !== null && branches.isPending}
                  invalid={showBranches !== null && attempted}
                  describedBy={showBranches ? 'cpr-branches-message' : undefined}
                />
              </div>
              <ArrowRight aria-hidden className="size-4 shrink-0 text-fg-muted" />
              <div className="min-w-0 flex-1">
                <BranchPicker
                  id="cpr-target"
                  label="Target branch"
                  value={target}
                  onChange={setTarget}
                  branches={repositoryId === null ? null : (branches.data ?? [])}
                  loading={repositoryId !== null && branches.isPending}
                  invalid={showBranches !== null && attempted}
                  describedBy={showBranches ? 'cpr-branches-message' : undefined}
                />
              </div>
            </div>
            <FieldMessage id="cpr-branches-message" message={showBranches} />
          </div>

          <ComparisonBox view={comparisonView} />

          <div className="flex flex-col gap-1.5">
            <Label htmlFor="cpr-title" required>
              Title
            </Label>
            <Input
              id="cpr-title"
              placeholder="Summarise the change in one line"
              value={title}
              invalid={showTitle !== null}
              aria-describedby={showTitle ? 'cpr-title-message' : undefined}
              onChange={(event) => setTypedTitle(event.target.value)}
            />
            <FieldMessage id="cpr-title-message" message={showTitle} />
          </div>

          <div className="flex flex-col gap-1.5">
            <div className="flex items-center justify-between">
              <Label htmlFor="cpr-description">Description</Label>
              <SegmentedControl<Mode>
                size="sm"
                aria-label="Description editor mode"
                items={[
                  { value: 'write', label: 'Write' },
                  { value: 'preview', label: 'Preview' },
                ]}
                value={mode}
                onValueChange={setMode}
              />
            </div>
            {mode === 'write' ? (
              <Textarea
                id="cpr-description"
                rows={6}
                placeholder="What changed, why, and anything a reviewer should look at first. Markdown is supported."
                value={description}
                onChange={(event) => setDescription(event.target.value)}
              />
            ) : (
              <MarkdownPreview
                source={description}
                aria-label="Description preview"
                className="min-h-[124px] rounded-md border border-line bg-input px-2.5 py-1.5"
                fallback={<p className="text-fg-muted">Nothing to preview yet.</p>}
              />
            )}
          </div>

          <div className="grid grid-cols-2 gap-4">
            <div className="flex flex-col gap-1.5">
              <span className="text-sm font-medium text-fg-2">Reviewers</span>
              <ReviewerChoice
                people={people}
                loading={organizationId !== null && members.isPending}
                chosen={reviewerIds}
                onChange={setReviewerIds}
              />
            </div>
            <div className="flex flex-col gap-1.5">
              <span className="text-sm font-medium text-fg-2">Labels</span>
              <LabelChoice options={labelOptions} chosen={labels} onChange={setLabels} />
            </div>
          </div>

          <SwitchField
            label="Create as draft"
            description="Draft pull requests cannot be merged and do not request reviews automatically."
            checked={draft}
            onCheckedChange={setDraft}
          />
        </DialogBody>
        <DialogFooter>
          <Button onClick={onClose}>Cancel</Button>
          <Button type="submit" variant="primary" loading={create.isPending}>
            {draft ? 'Create draft pull request' : 'Create pull request'}
          </Button>
        </DialogFooter>
      </form>
    </DialogContent>
  );
}
