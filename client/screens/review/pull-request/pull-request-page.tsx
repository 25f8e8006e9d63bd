import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the pull request screen until it is built. */
export function PullRequestPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Pull request" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will show the overview, conversation, changed files, checks and commits of one pull request."
      />
    </div>
  );
}
