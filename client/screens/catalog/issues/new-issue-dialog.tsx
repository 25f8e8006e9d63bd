import { AlertTriangle } from 'lucide-react';
import { useState } from 'react';
import { errorMessage } from '../../../core/hooks';
import type { Issue, Label, Repository, User } from '@vantor/contract';
import { useToast } from '../../../core/toast';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  Input,
  Label as FieldLabel,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import { useCreateIssue } from './api/use-issue-mutations';
import { AssigneePicker, LabelPicker } from './issue-pickers';
import { MarkdownEditor } from './markdown-editor';

const NO_MILESTONE = '__none__';

export interface NewIssueProps {
  repositories: readonly Repository[];
  /** The workspace's repository, chosen first when it is listed. */
  currentRepositoryId: string | null;
  labels: readonly Label[];
  people: readonly User[];
  milestones: readonly string[];
  onCreated: (issue: Issue) => void;
  onClose: () => void;
}

export function initialRepositoryId(
  repositories: readonly Pick<Repository, 'id'>[],
  currentId: string | null,
): string {
  const current = repositories.find((repository) => repository.id === currentId);
  return current?.id ?? repositories[0]?.id ?? '';
}

function NewIssueForm({
  repositories,
  currentRepositoryId,
  labels,
  people,
  milestones,
  onCreated,
  onClose,
}: NewIssueProps) {
  const { toast } = useToast();
  const create = useCreateIssue();
  const [repositoryId, setRepositoryId] = useState(() =>
    initialRepositoryId(repositories, currentRepositoryId),
  );
  const [title, setTitle] = useState('');
  const [body, setBody] = useState('');
  const [chosenLabels, setChosenLabels] = useState<Label[]>([]);
  const [assignees, setAssignees] = useState<User[]>([]);
  const [milestone, setMilestone] = useState<string | null>(null);
  const [attempted, setAttempted] = useState(false);
  const titleMissing = title.trim() === '';

  const submit = () => {
    setAttempted(true);
    if (titleMissing || repositoryId === '' || create.isPending) return;
    create.mutate(
      { repositoryId, title, body, labels: chosenLabels, assignees, milestone },
      {
        onSuccess: (issue) => {
          toast({
            title: `Issue #${issue.number} created`,
            description: issue.title,
            tone: 'success',
          });
          onCreated(issue);
        },
        onError: (error) =>
          toast({
            title: 'Could not create the issue',
            description: errorMessage(error),
            tone: 'danger',
          }),
      },
    );
  };

  return (
    <form
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <DialogHeader>
        <DialogTitle>New issue</DialogTitle>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <div className="flex flex-col gap-1.5">
          <FieldLabel htmlFor="new-issue-title" required>
            Title
          </FieldLabel>
          <Input
            id="new-issue-title"
            autoFocus
            autoComplete="off"
            placeholder="Something short and specific"
            value={title}
            invalid={attempted && titleMissing}
            aria-describedby={attempted && titleMissing ? 'new-issue-title-error' : undefined}
            onChange={(event) => setTitle(event.target.value)}
          />
          {attempted && titleMissing && (
            <p
              id="new-issue-title-error"
              role="alert"
              className="flex items-center gap-1.5 text-sm text-warning"
            >
              <AlertTriangle aria-hidden="true" className="size-4" />A title is required.
            </p>
          )}
        </div>
        <MarkdownEditor
          label="Description"
          rows={9}
          placeholder={
            'What happened, what you expected, and how to reproduce it.\n\nMarkdown is supported.'
          }
          value={body}
          onChange={setBody}
        />
        <div className="grid grid-cols-2 gap-3">
          <div className="flex flex-col gap-1.5">
            <FieldLabel htmlFor="new-issue-repository" required>
              Repository
            </FieldLabel>
            <Select value={repositoryId} onValueChange={setRepositoryId}>
              <SelectTrigger
                id="new-issue-repository"
                size="sm"
                aria-label="Repository"
                invalid={attempted && repositoryId === ''}
              >
                <SelectValue placeholder="Choose a repository" />
              </SelectTrigger>
              <SelectContent>
                {repositories.map((repository) => (
                  <SelectItem key={repository.id} value={repository.id}>
                    {repository.name}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <div className="flex flex-col gap-1.5">
            <FieldLabel htmlFor="new-issue-milestone">Milestone</FieldLabel>
            <Select
              value={milestone ?? NO_MILESTONE}
              onValueChange={(value) => setMilestone(value === NO_MILESTONE ? null : value)}
            >
              <SelectTrigger id="new-issue-milestone" size="sm" aria-label="Milestone">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                <SelectItem value={NO_MILESTONE}>No milestone</SelectItem>
                {milestones.map((title) => (
                  <SelectItem key={title} value={title}>
                    {title}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <div className="flex flex-col gap-1.5">
            <span className="text-sm font-medium text-fg-2">Labels</span>
            <LabelPicker adding choices={labels} chosen={chosenLabels} onChange={setChosenLabels} />
          </div>
          <div className="flex flex-col gap-1.5">
            <span className="text-sm font-medium text-fg-2">Assignees</span>
            <AssigneePicker adding choices={people} chosen={assignees} onChange={setAssignees} />
          </div>
        </div>
      </DialogBody>
      <DialogFooter>
        <Button onClick={onClose}>Cancel</Button>
        <Button type="submit" variant="primary" loading={create.isPending}>
          Create issue
        </Button>
      </DialogFooter>
    </form>
  );
}

/** Starts afresh every time it opens; a failed create keeps what was typed. */
export function NewIssueDialog({ open, ...props }: NewIssueProps & { open: boolean }) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && props.onClose()}>
      <DialogContent size="lg">{open && <NewIssueForm {...props} />}</DialogContent>
    </Dialog>
  );
}
