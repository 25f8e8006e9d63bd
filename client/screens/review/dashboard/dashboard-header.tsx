import { FolderGit2, GitBranchPlus, GitPullRequestCreate, Rocket } from 'lucide-react';
import type { ReactNode } from 'react';
import { Link } from 'react-router';
import type { Project, Repository } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { Button, cx, focusRing, ReasonTooltip, Skeleton } from '../../../kit';
import { BranchLabel } from '../../shared/pull-requests/branch-label';
import type { QuickActionReasons } from './quick-actions';

function QuickAction({
  reason,
  onClick,
  icon,
  primary = false,
  children,
}: {
  reason: string | null;
  onClick: () => void;
  icon: ReactNode;
  primary?: boolean;
  children: ReactNode;
}) {
  return (
    <ReasonTooltip reason={reason}>
      <Button
        variant={primary ? 'primary' : 'secondary'}
        leftIcon={icon}
        disabled={reason !== null}
        onClick={onClick}
      >
        {children}
      </Button>
    </ReasonTooltip>
  );
}

const contextLink = cx('rounded-sm text-fg-2 hover:text-fg hover:underline', focusRing);

export function DashboardHeader({
  greeting,
  project,
  repository,
  branch,
  contextLoading,
  reasons,
  onNewPullRequest,
  onNewBranch,
  onDeploy,
  onOpenRepository,
}: {
  greeting: string;
  project: Project | null;
  repository: Repository | null;
  branch: string | null;
  contextLoading: boolean;
  reasons: QuickActionReasons;
  onNewPullRequest: () => void;
  onNewBranch: () => void;
  onDeploy: () => void;
  onOpenRepository: () => void;
}) {
  return (
    <header role="group" aria-label="Overview" className="flex animate-slide-up flex-col gap-2">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <h1 className="text-xl font-semibold text-fg">{greeting}</h1>
        <div className="flex flex-wrap items-center gap-2">
          <QuickAction
            primary
            reason={reasons.newPullRequest}
            onClick={onNewPullRequest}
            icon={<GitPullRequestCreate className="size-3.5" />}
          >
            New PR
          </QuickAction>
          <QuickAction
            reason={reasons.newBranch}
            onClick={onNewBranch}
            icon={<GitBranchPlus className="size-3.5" />}
          >
            New branch
          </QuickAction>
          <QuickAction
            reason={reasons.deploy}
            onClick={onDeploy}
            icon={<Rocket className="size-3.5" />}
          >
            Deploy
          </QuickAction>
          <QuickAction
            reason={reasons.openRepository}
            onClick={onOpenRepository}
            icon={<FolderGit2 className="size-3.5" />}
          >
            Open repository
          </QuickAction>
        </div>
      </div>
      {contextLoading ? (
        <div aria-busy="true" className="flex items-center gap-2">
          <Skeleton style={{ width: 120 }} />
          <Skeleton style={{ width: 160 }} />
          <Skeleton style={{ width: 90 }} />
        </div>
      ) : (
        <p className="flex min-w-0 flex-wrap items-center gap-1.5 text-sm text-fg-3">
          {project ? (
            <Link to={routes.project(project.id)} className={contextLink}>
              {project.name}
            </Link>
          ) : (
            <span>No project selected</span>
          )}
          {repository && (
            <>
              <span aria-hidden>/</span>
              <Link to={routes.repository(repository.id)} className={contextLink}>
                {repository.full_name}
              </Link>
            </>
          )}
          {branch && (
            <>
              <span aria-hidden>·</span>
              <BranchLabel name={branch} maxWidth={200} />
            </>
          )}
          {repository?.default_branch && (
            <>
              <span aria-hidden>·</span>
              <span>default {repository.default_branch}</span>
            </>
          )}
        </p>
      )}
    </header>
  );
}
