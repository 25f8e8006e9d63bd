import { Search, Users } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { displayName, type PullRequest, type User, type Uuid } from '@vantor/contract';
import { useWorkspaceStore } from '../../../../core/workspace';
import {
  Avatar,
  Button,
  Checkbox,
  cx,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  EmptyState,
  ErrorState,
  Input,
  LoadingState,
} from '../../../../kit';
import { useMembers } from '../../../../core/query';
import { reviewersOf } from '../../../shared/pull-requests/pull-request-parts';
import { useRequestReviewers } from '../api/use-review-mutations';

export interface RequestReviewDialogProps {
  pullRequest: PullRequest;
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

export function RequestReviewDialog({ open, onOpenChange, pullRequest }: RequestReviewDialogProps) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      {/* Mounted only while open: closing forgets the filter and the choice. */}
      {open && <RequestReviewForm pullRequest={pullRequest} onDone={() => onOpenChange(false)} />}
    </Dialog>
  );
}

/** The people who may be asked: every member once (the last entry wins), but not the author. */
export function reviewCandidates(
  members: readonly { user: User }[],
  author: Pick<User, 'id'>,
  filter: string,
): User[] {
  const byId = new Map<Uuid, User>();
  for (const { user } of members) byId.set(user.id, user);
  const text = filter.trim().toLowerCase();
  return [...byId.values()].filter(
    (user) =>
      user.id !== author.id &&
      (text === '' ||
        displayName(user).toLowerCase().includes(text) ||
        user.login.toLowerCase().includes(text)),
  );
}

function RequestReviewForm({
  pullRequest,
  onDone,
}: {
  pullRequest: PullRequest;
  onDone: () => void;
}) {
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const members = useMembers(organizationId, true);
  const request = useRequestReviewers(pullRequest.id);
  const [filter, setFilter] = useState('');
  const [chosen, setChosen] = useState<readonly Uuid[]>([]);
  const requested = useMemo(
    () => new Set(reviewersOf(pullRequest).map((reviewer) => reviewer.user.id)),
    [pullRequest],
  );
  const candidates = useMemo(
    () => reviewCandidates(members.data?.items ?? [], pullRequest.author, filter),
    [members.data, pullRequest.author, filter],
  );
  const toggle = (id: Uuid, on: boolean) =>
    setChosen((current) => (on ? [...current, id] : current.filter((entry) => entry !== id)));

  let list;
  if (members.isPending && organizationId !== null) {
    list = <LoadingState variant="list" count={4} label="Loading members…" />;
  } else if (members.isError) {
    list = (
      <ErrorState
        compact
        title="Members could not be loaded"
        error={members.error}
        onRetry={() => void members.refetch()}
      />
    );
  } else if (candidates.length === 0) {
    list = (
      <EmptyState
        size="sm"
        icon={<Users />}
        title="Nobody matches that filter"
        description="Try a different name, or clear the filter to see the whole team."
      />
    );
  } else {
    list = (
      <ul className="flex flex-col">
        {candidates.map((user) => (
          <CandidateRow
            key={user.id}
            user={user}
            alreadyRequested={requested.has(user.id)}
            checked={chosen.includes(user.id)}
            onChange={(on) => toggle(user.id, on)}
          />
        ))}
      </ul>
    );
  }

  return (
    <DialogContent size="md">
      <DialogHeader>
        <DialogTitle>Request review</DialogTitle>
        <DialogDescription>
          Ask teammates to review #{pullRequest.number} {pullRequest.title}.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-3">
        <Input
          aria-label="Filter people"
          placeholder="Filter people…"
          leftIcon={<Search />}
          value={filter}
          onChange={(event) => setFilter(event.target.value)}
        />
        <div className="max-h-72 overflow-y-auto">{list}</div>
      </DialogBody>
      <DialogFooter>
        <Button onClick={onDone}>Cancel</Button>
        <Button
          variant="primary"
          disabled={chosen.length === 0}
          loading={request.isPending}
          onClick={() => request.mutate(chosen, { onSuccess: onDone })}
        >
          {chosen.length > 1 ? `Request ${chosen.length} reviews` : 'Request review'}
        </Button>
      </DialogFooter>
    </DialogContent>
  );
}

function CandidateRow({
  user,
  alreadyRequested,
  checked,
  onChange,
}: {
  user: User;
  alreadyRequested: boolean;
  checked: boolean;
  onChange: (checked: boolean) => void;
}) {
  const id = useId();
  const name = displayName(user);
  return (
    <li>
      <label
        htmlFor={id}
        className={cx(
          'flex min-h-10 items-center gap-2.5 rounded-md px-2 py-1.5',
          alreadyRequested ? 'opacity-60' : 'cursor-pointer hover:bg-surface-2',
        )}
      >
        <Checkbox
          id={id}
          checked={alreadyRequested || checked}
          disabled={alreadyRequested}
          onCheckedChange={(value) => onChange(value === true)}
        />
        <Avatar name={name} src={user.avatar_url} size={24} aria-hidden />
        <span className="min-w-0 flex-1 truncate text-base text-fg">{name}</span>
        <span className="shrink-0 text-sm text-fg-3">
          {alreadyRequested ? 'Already requested' : (user.role_hint ?? user.login)}
        </span>
      </label>
    </li>
  );
}
