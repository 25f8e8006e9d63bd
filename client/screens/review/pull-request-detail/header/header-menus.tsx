import { useQueryClient } from '@tanstack/react-query';
import {
  Check,
  Copy,
  ExternalLink,
  GitBranch,
  GitMerge,
  GitPullRequest,
  GitPullRequestClosed,
  GitPullRequestDraft,
  MessageSquare,
  MoreHorizontal,
  PanelRight,
  RefreshCw,
  TriangleAlert,
  UserPlus,
} from 'lucide-react';
import { openExternal } from '../../../../core/bridge';
import { useCopyToClipboard } from '../../../../core/hooks';
import type { PullRequest, Repository } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { uiStore, useUiStore } from '../../../../core/stores';
import { useToast } from '../../../../core/toast';
import type { PullRequestStatus } from '../../../../core/vocabulary';
import {
  DropdownContent,
  DropdownItem,
  DropdownMenu,
  DropdownSeparator,
  DropdownTrigger,
  IconButton,
  SplitButton,
} from '../../../../kit';
import { refreshPullRequest } from '../api/get-pull-request';
import { useUpdatePullRequest } from '../api/use-update-pull-request';
import type { OpenDialog } from '../detail-dialogs';
import { VERDICT_TEXT, VERDICTS } from '../review-verdicts';

const verdictIcons = {
  approved: <Check />,
  changes_requested: <TriangleAlert />,
  commented: <MessageSquare />,
};

/** The address of the pull request on the hosting service, when the repository is known. */
export function hostedPullRequestUrl(
  repository: Pick<Repository, 'clone_url'> | undefined,
  number: number,
): string | null {
  const base = repository?.clone_url?.replace(/\.git$/, '');
  // Only a web address is handed to the system; a clone address over SSH has no page to open.
  return base && /^https?:\/\/\S/i.test(base) ? `${base}/pull/${number}` : null;
}

/** "Request Review" and the menu of everything else that acts on the pull request. */
export function ReviewActions({
  pullRequest,
  openDialog,
}: {
  pullRequest: PullRequest;
  openDialog: OpenDialog;
}) {
  const update = useUpdatePullRequest(pullRequest.id);
  const finished = pullRequest.status === 'merged' || pullRequest.status === 'closed';
  const isDraft = pullRequest.draft || pullRequest.status === 'draft';
  const setStatus = (status: PullRequestStatus) => update.mutate({ changes: { status } });
  return (
    <SplitButton
      size="sm"
      leftIcon={<UserPlus className="size-3.5" />}
      onClick={() => openDialog({ kind: 'request-review' })}
      menuLabel="More pull-request actions"
      menu={
        <>
          {VERDICTS.map((verdict) => (
            <DropdownItem
              key={verdict}
              icon={verdictIcons[verdict]}
              onSelect={() => openDialog({ kind: 'verdict', verdict })}
            >
              {VERDICT_TEXT[verdict].label}
            </DropdownItem>
          ))}
          <DropdownSeparator />
          <DropdownItem
            icon={<GitMerge />}
            disabled={finished}
            onSelect={() => openDialog({ kind: 'merge' })}
          >
            Merge…
          </DropdownItem>
          {isDraft ? (
            <DropdownItem
              icon={<GitPullRequest />}
              disabled={finished}
              onSelect={() => setStatus('open')}
            >
              Mark ready for review
            </DropdownItem>
          ) : (
            <DropdownItem
              icon={<GitPullRequestDraft />}
              disabled={finished}
              onSelect={() => setStatus('draft')}
            >
              Convert to draft
            </DropdownItem>
          )}
          {pullRequest.status === 'closed' ? (
            <DropdownItem icon={<GitPullRequest />} onSelect={() => setStatus('open')}>
              Reopen
            </DropdownItem>
          ) : (
            <DropdownItem
              icon={<GitPullRequestClosed />}
              tone="danger"
              disabled={pullRequest.status === 'merged'}
              onSelect={() => setStatus('closed')}
            >
              Close
            </DropdownItem>
          )}
        </>
      }
    >
      Request Review
    </SplitButton>
  );
}

/** Copying, the hosting service, the rail and a refresh. */
export function MoreOptionsMenu({
  pullRequest,
  repository,
}: {
  pullRequest: PullRequest;
  repository: Repository | undefined;
}) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const { copy } = useCopyToClipboard();
  const railOpen = useUiStore((state) => state.railOpen);
  const hosted = hostedPullRequestUrl(repository, pullRequest.number);

  const copyAndTell = (text: string, title: string) =>
    void copy(text).then((copied) =>
      toast(
        copied
          ? { title, description: text, tone: 'success' }
          : {
              title: 'Clipboard unavailable',
              description: 'The system clipboard refused the write.',
              tone: 'danger',
            },
      ),
    );

  return (
    <DropdownMenu>
      <DropdownTrigger asChild>
        <IconButton label="More options" icon={<MoreHorizontal />} variant="secondary" size="md" />
      </DropdownTrigger>
      <DropdownContent>
        <DropdownItem
          icon={<Copy />}
          onSelect={() =>
            copyAndTell(
              `${window.location.origin}${routes.pullRequest(pullRequest.id)}`,
              'Link copied',
            )
          }
        >
          Copy link
        </DropdownItem>
        <DropdownItem
          icon={<GitBranch />}
          onSelect={() => copyAndTell(pullRequest.source_branch, 'Branch copied')}
        >
          Copy branch name
        </DropdownItem>
        <DropdownItem
          icon={<ExternalLink />}
          disabled={hosted === null}
          onSelect={() => hosted && void openExternal(hosted)}
        >
          Open on GitHub
        </DropdownItem>
        <DropdownSeparator />
        <DropdownItem icon={<PanelRight />} onSelect={() => uiStore.getState().toggleRail()}>
          {railOpen ? 'Hide details rail' : 'Show details rail'}
        </DropdownItem>
        <DropdownItem
          icon={<RefreshCw />}
          shortcut="R"
          onSelect={() => void refreshPullRequest(queryClient)}
        >
          Refresh
        </DropdownItem>
      </DropdownContent>
    </DropdownMenu>
  );
}
